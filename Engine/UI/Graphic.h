#pragma once
// Graphic: a drawable element of a canvas (Image, RawImage, TextLabel), with a colour and the
// hit-test switches the event system uses.
//
// depth is the graphic's place in its canvas's drawing order (0 first, drawn under everything after
// it): its sorting canvas's tree walked depth first, each object's graphics in component order, later
// siblings later. It is set when the canvas's graphics are collected (every hit test does so) and is -1
// for a graphic that is not drawn. A graphic is hit at a screen point when it is a raycast target, not
// culled by a RectMask2D, its rectangle (less its raycastPadding) holds the point, and every
// ICanvasRaycastFilter from its object up lets it (Raycast below).
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"

namespace engine {

class Camera;
class Canvas;
class CanvasRenderer;
class RectTransform;

class Graphic : public Behaviour {
 public:
  const Color& color() const { return _color; }
  virtual void SetColor(const Color& color) { _color = color; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }
  // Left, bottom, right, top; positive values shrink the hit area.
  const Vector4& raycastPadding() const { return _raycastPadding; }
  void SetRaycastPadding(const Vector4& padding) { _raycastPadding = padding; }

  int depth() const { return _depth; }
  // Outside every enclosing RectMask2D's rectangle.
  bool culled() const;
  // The nearest enabled canvas at or above this object.
  Canvas* canvas() const;
  CanvasRenderer* canvasRenderer() const;
  RectTransform* rectTransform() const;
  // colour alpha times the canvas renderer's alpha times the enclosing canvas groups' alpha.
  float inheritedAlpha() const;

  // The raycast filters of this object and its parents (canvas groups, masks); a canvas that
  // overrides sorting ends the walk.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  template <class V>
  void Fields(V& v) {
    v("_color", _color);
    v("_raycastTarget", _raycastTarget);
    v("_raycastPadding", _raycastPadding);
  }

  void Awake() override;
  void OnDisable() override { _depth = -1; }

 private:
  friend class GraphicRegistry;
  Color _color = Color::white;
  bool _raycastTarget = true;
  Vector4 _raycastPadding;
  int _depth = -1;
};

class GraphicRegistry {
 public:
  // The active graphics whose nearest canvas is this one, in drawing order; updates the depth and
  // cull flag of every graphic of its sorting tree.
  static std::vector<Graphic*> GetGraphicsForCanvas(const Canvas* canvas);
  // Those that are raycast targets and not culled.
  static std::vector<Graphic*> GetRaycastableGraphicsForCanvas(const Canvas* canvas);
};

}  // namespace engine
