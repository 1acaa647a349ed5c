/*
 * Keeps two descriptions of one place in step: the anchored layout values and the Transform's
 * local position. Setters go through Change, which first reads back direct moves in the whole
 * subtree, then alters the values, then writes the resulting local positions. The last applied
 * position and parent are remembered, and a difference from them is how a direct move is noticed.
 */
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

// The x of an anchor span from 0 to 1 with pivot 0.25, in a parent running from -100 to 100, gives
// -100 + 0.25 * 200 = -50.
Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  const Rect pr = p->rect();
  const Vector2 a = Lerp2(_anchorMin, _anchorMax, _pivot);
  return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

// The size is worked out afresh through the chain of parents, so nothing cached can go stale.
// Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give width 180, and pivot 0.5 puts the
// left edge at -90.
Rect RectTransform::rect() const {
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  const Vector2 size = Vector2::Scale(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::Sync() const {
  const Vector3 lp = localPosition();
  // While x, y and parent are unchanged, the stored anchored position is the authority. A move in
  // z alone does not count.
  if (lp.x == _appliedLocal.x && lp.y == _appliedLocal.y && _appliedParent == parent()) return;
  _anchoredPosition = Vector2(lp.x, lp.y) - AnchorReference();
  _appliedLocal = {lp.x, lp.y};
  _appliedParent = parent();
}

void RectTransform::SyncSubtree() const {
  Sync();
  for (Transform* c : children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->SyncSubtree();
}

// Recording the wanted position as applied keeps a later Sync from taking this write for a direct
// move. Descent stops at a child that is a plain Transform.
void RectTransform::ApplySubtree() {
  const Vector2 want = AnchorReference() + _anchoredPosition;
  const Vector3 lp = localPosition();
  if (lp.x != want.x || lp.y != want.y) SetLocalPosition({want.x, want.y, lp.z});
  _appliedLocal = want;
  _appliedParent = parent();
  for (Transform* c : children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->ApplySubtree();
}

template <class F>
void RectTransform::Change(F&& apply) {
  // Reading back must come before the change, because it uses the old anchors and parent size.
  // Take a child anchored at the right edge of a parent 200 wide with centred pivot, moved
  // directly to x 90: its anchored x is -10. Read after the parent grew to 300, it would come out
  // as -60.
  SyncSubtree();
  apply();
  ApplySubtree();
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return _anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Change([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Change([&] { _anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Change([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Change([&] { _anchoredPosition = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Change([&] { _sizeDelta = v; });
}
void RectTransform::SetPivot(Vector2 v) {
  Change([&] { _pivot = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Change([&] {
    // Change has already synced, so the fields can be read directly. The upper right corner stays
    // put: raising an edge by 10 at pivot 0.5 takes 10 off the size and moves the pivot by 5.
    const Vector2 offset = v - (_anchoredPosition - Vector2::Scale(_sizeDelta, _pivot));
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one - _pivot);
  });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Change([&] {
    // Here the lower left corner stays put, so a positive offset enlarges the size and moves the
    // pivot by its own share.
    const Vector2 offset = v - (_anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one - _pivot));
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
  });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  // Solves the size formula for sizeDelta: 150 wanted, in a parent of 200 with anchors 0 to 0.5,
  // gives 150 - 100 = 50.
  Change([&] { _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Change([&] {
    _anchorMin[i] = _anchorMax[i] = end ? 1.0f : 0.0f;
    _sizeDelta[i] = size;
    // The position is that of the pivot, not of the edge. Inset 10, size 40 and pivot 0.5 give 30
    // from the left or bottom, and -30 from the right or top.
    _anchoredPosition[i] = end ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
  });
}

void RectTransform::Set(const RectTransformData& data) {
  Change([&] {
    _anchorMin = data.anchorMin;
    _anchorMax = data.anchorMax;
    _anchoredPosition = data.anchoredPosition;
    _sizeDelta = data.sizeDelta;
    _pivot = data.pivot;
  });
}

RectTransformData RectTransformData::From(const RectTransform& rt) {
  // The anchored position comes through its getter, so a direct move made earlier is included in
  // the record.
  return {rt.anchorMin(), rt.anchorMax(), rt.anchoredPosition(), rt.sizeDelta(), rt.pivot()};
}

void RectTransformData::ApplyTo(RectTransform& rt) const { rt.Set(*this); }

GameObject* CreateUIObject(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->ReplaceTransform<RectTransform>();
  return go;
}

RectTransform* EnsureRectTransform(GameObject* go) {
  if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
  return go->ReplaceTransform<RectTransform>();
}

}  // namespace engine
