#pragma once
// RectTransform: a Transform that places a rectangle inside its parent's rectangle.
//
// The rectangle's size is (anchorMax - anchorMin) * parent size + sizeDelta; its pivot sits at
// anchoredPosition from the anchor reference point (the anchors' span in the parent, interpolated by
// the pivot). x right, y up, in the parent's local units; the local position's x and y follow from
// these values, z is left alone. Without a RectTransform parent the parent rectangle is a point at the
// origin, so the size is sizeDelta and anchoredPosition equals the local position.
//
// Children keep their anchors, anchoredPosition and sizeDelta when this rectangle changes (their local
// positions move). The transform may also be moved directly (SetLocalPosition, SetPosition, a tween,
// SetParent): anchoredPosition is then read back from the new local position.
//
// Make UI objects with CreateUIObject (below) or GameObject::ReplaceTransform<RectTransform>(); UI
// components added to an object with a plain Transform replace it in their Awake.
#include <array>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace engine {

struct RectTransformData;

class RectTransform : public Transform {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return _sizeDelta; }
  Vector2 pivot() const { return _pivot; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetPivot(Vector2 v);

  // The lower-left corner's and the upper-right corner's offsets from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // In local space, relative to the pivot.
  Rect rect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // The parent's RectTransform, or null.
  RectTransform* parentRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of the axis to the edge and puts the rectangle inset from it with the given size
  // (the layout groups place their children this way).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  void Set(const RectTransformData& data);

 private:
  template <class F> void Change(F&& apply);
  Vector2 AnchorReference() const;
  void Sync() const;
  void SyncSubtree() const;
  void ApplySubtree();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  Vector2 _pivot{0.5f, 0.5f};
  mutable Vector2 _anchoredPosition;
  // What the local position and parent were when anchoredPosition was last written or read back.
  mutable Vector2 _appliedLocal;
  mutable Ref<Transform> _appliedParent;
};

// A RectTransform's own values as a record, so content can declare and copy them (a scene object's
// "rect" block; a template copy). ApplyTo sets them in one go.
struct RectTransformData {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  static RectTransformData From(const RectTransform& rt);
  void ApplyTo(RectTransform& rt) const;

  template <class V>
  void Fields(V& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
    v("pivot", pivot);
  }
};

// A new active object with a RectTransform, under parent when given.
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);
// The object's RectTransform, replacing a plain Transform when needed.
RectTransform* EnsureRectTransform(GameObject* go);

}  // namespace engine
