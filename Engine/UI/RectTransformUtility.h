#pragma once
// Conversions between screen pixels and rectangles.
//
// camera is the canvas's event camera: null for a screen-overlay canvas, whose world units are screen
// pixels (a screen point is the world point (x, y) on the rectangle's plane); otherwise the point's ray
// from that camera is met with the rectangle's plane, and a plane behind the camera is missed.
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/Ray.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // False when the point's ray misses the rectangle's plane (parallel, or behind the camera).
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  // The point in the rectangle's local space (relative to its pivot).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  // padding (left, bottom, right, top) moves the edges inwards; the lower and left edges are inside,
  // the upper and right ones outside, so rectangles that share an edge never both contain a point.
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr, const Vector4& padding = Vector4::zero);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
  // The ray a screen point casts: from the camera, or, without one, along +z through (x, y, 0).
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
};

}  // namespace engine
