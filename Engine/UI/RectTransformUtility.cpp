/*
 * Carries a screen point in stages: to a ray, to the place where that ray meets the rectangle's
 * plane, to the rectangle's local space, and last to a test against its padded edges. A stage that
 * fails makes the later ones return false too, so callers should use an out value only after a
 * true result. A null camera changes just the ray and the treatment of planes behind its origin.
 */
#include "Engine/UI/RectTransformUtility.h"

#include <cmath>

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
  return Ray(Vector3(screenPoint.x, screenPoint.y, 0), Vector3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  const Ray ray = ScreenPointToRay(camera, screenPoint);
  const Vector3 normal = rect->rotation() * Vector3::back;
  const float denom = Vector3::Dot(ray.direction, normal);
  // A ray nearly parallel to the plane would divide by almost zero.
  if (std::fabs(denom) < 1e-6f) return false;
  // The sign of the normal cancels out. From an origin at z 0 looking along +z at an unrotated
  // rectangle at z 10, this is -10 / -1 = 10.
  const float t = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
  // Without a camera the ray is a line through the screen point: overlay planes may sit at any z.
  if (camera && t < 0) return false;
  worldPoint = ray.GetPoint(t);
  return std::isfinite(worldPoint.x) && std::isfinite(worldPoint.y) && std::isfinite(worldPoint.z);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // A rectangle scaled to nothing (a window popping in from scale 0) has no inverse: it holds no point.
  const Vector3 spanned = Vector3::Cross(rect->TransformVector(Vector3::right), rect->TransformVector(Vector3::up));
  // The cross product's length is the world area of the local unit square, so it vanishes when
  // either axis collapses. Being squared, the limit stands for an area of 1e-6.
  if (spanned.sqrMagnitude() < 1e-12f) return false;
  const Vector3 local = rect->InverseTransformPoint(world);
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera, const Vector4& padding) {
  Vector2 p;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, p)) return false;
  const Rect r = rect->rect();
  // With width 100 and pivot 0.5, x -50 is inside and x 50 is not. Left and right padding of 60
  // each would leave no point inside, while negative padding widens the area.
  return p.x >= r.xMin() + padding.x && p.x < r.xMax() - padding.z && p.y >= r.yMin() + padding.y &&
         p.y < r.yMax() - padding.w;
}

}  // namespace engine
