/*
 * Decides, for both kinds of mask, whether a screen point may hit what the mask covers, by testing
 * the point against the mask's own rectangle. Awake makes sure that rectangle exists, and a
 * disabled mask lets every point through.
 */
#include "Engine/UI/Mask.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace engine {

void RectMask2D::Awake() { EnsureRectTransform(gameObject()); }
RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect RectMask2D::ClipRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  const Rect r = rt->rect();
  // An x range of -50 to 50 with left padding 10 and right padding 5 clips to -40 to 45.
  return Rect::MinMaxRect(r.xMin() + _padding.x, r.yMin() + _padding.y, r.xMax() - _padding.z, r.yMax() - _padding.w);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, _padding);
}

void Mask::Awake() { EnsureRectTransform(gameObject()); }
RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
