/*
 * Scrolls by changing the content's anchored position, while measuring in the viewport's local
 * space. Bounds supplies both rectangles in that space, the normalized position and the clamp are
 * worked out from them, and ToContentSpace turns a resulting movement into the content's own
 * units. A drag remembers its starting point and content position, and later drag events are
 * measured from those.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace engine {

void ScrollRect::Awake() { EnsureRectTransform(gameObject()); }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = _viewport.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Bounds(Rect& content, Rect& view) const {
  RectTransform* vp = viewport();
  RectTransform* c = _content.Get();
  if (!vp || !c) return false;
  // Starting from inverted infinities lets the first corner set both limits. Taking all four
  // corners gives an upright box even when the content is rotated or scaled relative to the
  // viewport.
  Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Vector3& corner : c->GetWorldCorners()) {
    const Vector3 p = vp->InverseTransformPoint(corner);
    lo = Vector2::Min(lo, {p.x, p.y});
    hi = Vector2::Max(hi, {p.x, p.y});
  }
  content = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  view = vp->rect();
  return std::isfinite(lo.x) && std::isfinite(hi.y);
}

float ScrollRect::NormalizedPosition(int axis) const {
  Rect cb, vb;
  if (!Bounds(cb, vb)) return 0;
  const float csize = cb.size()[axis], vsize = vb.size()[axis];
  const float cmin = cb.min()[axis], vmin = vb.min()[axis];
  // Content that fits has no hidden length to divide by, so only the side it lies on is reported.
  if (csize <= vsize) return vmin > cmin ? 1.0f : 0.0f;
  // Content 300 wide starting at -150, behind a viewport 100 wide starting at -50, gives 100 / 200
  // = 0.5.
  return (vmin - cmin) / (csize - vsize);
}

Vector2 ScrollRect::ToContentSpace(Vector2 viewportDelta) const {
  RectTransform* vp = viewport();
  RectTransform* c = _content.Get();
  if (!vp || !c) return {};
  // A movement is converted as a vector, so positions of the transforms do not enter into it. It
  // ends in the space of the content's parent, where anchored positions are measured.
  Vector3 d = vp->TransformVector(Vector3(viewportDelta.x, viewportDelta.y, 0));
  if (Transform* parent = c->parent()) d = parent->InverseTransformVector(d);
  return {d.x, d.y};
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Rect cb, vb;
  RectTransform* c = _content.Get();
  if (!c || !Bounds(cb, vb)) return;
  const float hidden = cb.size()[axis] - vb.size()[axis];
  // With 200 hidden and the viewport starting at -50, value 0.5 wants the content to start at
  // -150. The value is not limited to 0 to 1.
  const float delta = (vb.min()[axis] - value * hidden) - cb.min()[axis];
  // A move this small is dropped, and no event is raised.
  if (std::fabs(delta) < 1e-4f) return;
  Vector2 d;
  d[axis] = delta;
  c->SetAnchoredPosition(c->anchoredPosition() + ToContentSpace(d));
  _onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  // The axes are set one after the other, so listeners may be called twice, the first time with y
  // still old.
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

Vector2 ScrollRect::ClampOffset() const {
  Vector2 offset;
  Rect cb, vb;
  if (_movementType == MovementType::Unrestricted || !Bounds(cb, vb)) return offset;
  const RectTransform* c = _content.Get();
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !_horizontal : !_vertical) continue;
    float cmin = cb.min()[axis], cmax = cb.max()[axis];
    const float excess = vb.size()[axis] - (cmax - cmin);
    if (excess > 0) {
      // Smaller than the viewport: it stays where its pivot puts it.
      cmin -= excess * c->pivot()[axis];
      // Widening the box to the viewport's size pins small content by its pivot. At height 60 in a
      // viewport of 100 with pivot y 1, all 40 go below, so the content is held at the top.
      cmax += excess * (1 - c->pivot()[axis]);
    }
    // The box is now at least as large as the viewport, so at most one side can show a gap. A left
    // edge at -30 in a viewport starting at -50 gives -20.
    if (cmin > vb.min()[axis]) offset[axis] = vb.min()[axis] - cmin;
    else if (cmax < vb.max()[axis]) offset[axis] = vb.max()[axis] - cmax;
  }
  return offset;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData*) {}

void ScrollRect::OnBeginDrag(PointerEventData* eventData) {
  if (!eventData || eventData->button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  RectTransform* c = _content.Get();
  if (!c) return;
  // The start is kept in viewport space because the content itself moves during the drag. If the
  // point cannot be converted, no drag begins.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData->position,
                                                                eventData->pressEventCamera(), _pointerStartLocal))
    return;
  _contentStartPosition = c->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData* eventData) {
  if (!_dragging || !eventData || !isActiveAndEnabled()) return;
  RectTransform* c = _content.Get();
  if (!c) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData->position,
                                                                eventData->pressEventCamera(), local))
    return;
  Vector2 delta = local - _pointerStartLocal;
  if (!_horizontal) delta.x = 0;
  if (!_vertical) delta.y = 0;
  const Vector2 before = c->anchoredPosition();
  // Working from the start, not from the previous event, keeps rounding from piling up. A pointer
  // that went 30 past the limit must also come back those 30 before the content moves again.
  c->SetAnchoredPosition(_contentStartPosition + ToContentSpace(delta));
  // The clamp measures the content where it now lies, so it must follow the move above.
  const Vector2 offset = ClampOffset();
  if (offset != Vector2::zero) c->SetAnchoredPosition(c->anchoredPosition() + ToContentSpace(offset));
  // Comparing after the clamp keeps a drag held against the limit from raising events.
  if (c->anchoredPosition() != before) _onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData* eventData) {
  // Releasing another button leaves the drag running, while a null event ends it.
  if (eventData && eventData->button != PointerEventData::InputButton::Left) return;
  _dragging = false;
}

}  // namespace engine
