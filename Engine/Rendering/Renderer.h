#pragma once
// Renderers as data: what would be drawn, with which materials. A viewer draws the enabled ones of
// active objects; tests read the state back.
//
// Materials: the renderer has one slot per material. sharedMaterial(s) are the slots as they are
// (assets shared with every other renderer that lists them). material()/materials() first give each
// slot its own copy (Material::CreateInstance, owned by this renderer and destroyed with it) and
// return the copies; afterwards the shared view shows the copies too. A null slot gets a fresh
// white material. Instantiate copies the slots the content declared (_materials), not run-time
// copies, so a clone starts from the shared materials again.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Sprite.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* material);
  std::vector<Material*> sharedMaterials() const;
  void SetSharedMaterials(std::span<Material* const> materials);
  int materialCount() const;

  // Slot 0's own copy; nullptr when the renderer has no slot.
  Material* material();
  void SetMaterial(Material* material) { SetSharedMaterial(material); }
  std::vector<Material*> materials();

  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  template <class V>
  void Fields(V& v) {
    v("_materials", _materials);
    v("_sortingOrder", _sortingOrder);
  }

 private:
  void EnsureSlots() const;
  Material* OwnCopy(size_t slot);

  std::vector<Ref<Material>> _materials;
  int _sortingOrder = 0;
  mutable bool _slotsReady = false;
  mutable std::vector<Ref<Material>> _slots;
  std::vector<std::unique_ptr<Material>> _owned;
};

class MeshFilter : public Component {
 public:
  Mesh* sharedMesh() const { return _mesh.Get(); }
  void SetSharedMesh(Mesh* mesh) { _mesh = mesh; }

  template <class V>
  void Fields(V& v) {
    v("_mesh", _mesh);
  }

 private:
  Ref<Mesh> _mesh;
};

class MeshRenderer : public Renderer {};

// Blend-shape weights (0..100 by convention, not clamped) by index into the shared mesh's blend
// shapes; an index outside them is logged as an error and ignored (reads give 0).
class SkinnedMeshRenderer : public Renderer {
 public:
  Mesh* sharedMesh() const { return _sharedMesh.Get(); }
  void SetSharedMesh(Mesh* mesh);

  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("_sharedMesh", _sharedMesh);
  }

 private:
  bool CheckIndex(int index, const char* operation) const;

  Ref<Mesh> _sharedMesh;
  std::vector<float> _weights;
};

class SpriteRenderer : public Renderer {
 public:
  Sprite* sprite() const { return _sprite.Get(); }
  void SetSprite(Sprite* sprite) { _sprite = sprite; }
  const Color& color() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  bool flipX() const { return _flipX; }
  void SetFlipX(bool value) { _flipX = value; }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool value) { _flipY = value; }

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("_sprite", _sprite);
    v("_color", _color);
    v("_flipX", _flipX);
    v("_flipY", _flipY);
  }

 private:
  Ref<Sprite> _sprite;
  Color _color = Color::white;
  bool _flipX = false;
  bool _flipY = false;
};

// A polyline through positionCount points (world space unless useWorldSpace is off), its width
// and colour interpolated from start to end. An index outside 0..positionCount-1 is logged as an
// error and ignored (GetPosition gives zero).
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(_positions.size()); }
  // Negative counts are taken as 0; new points start at zero.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  // Sets positionCount to the span's size.
  void SetPositions(std::span<const Vector3> positions);
  // Copies up to out.size() points; returns how many.
  int GetPositions(std::span<Vector3> out) const;
  const std::vector<Vector3>& positions() const { return _positions; }

  float startWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float endWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  float widthMultiplier() const { return _widthMultiplier; }
  void SetWidthMultiplier(float value) { _widthMultiplier = value; }
  const Color& startColor() const { return _startColor; }
  void SetStartColor(const Color& color) { _startColor = color; }
  const Color& endColor() const { return _endColor; }
  void SetEndColor(const Color& color) { _endColor = color; }
  bool useWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool value) { _useWorldSpace = value; }
  bool loop() const { return _loop; }
  void SetLoop(bool value) { _loop = value; }

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("_positions", _positions);
    v("_startWidth", _startWidth);
    v("_endWidth", _endWidth);
    v("_widthMultiplier", _widthMultiplier);
    v("_startColor", _startColor);
    v("_endColor", _endColor);
    v("_useWorldSpace", _useWorldSpace);
    v("_loop", _loop);
  }

 private:
  bool CheckIndex(int index, const char* operation) const;

  std::vector<Vector3> _positions;
  float _startWidth = 1;
  float _endWidth = 1;
  float _widthMultiplier = 1;
  Color _startColor = Color::white;
  Color _endColor = Color::white;
  bool _useWorldSpace = true;
  bool _loop = false;
};

}  // namespace engine
