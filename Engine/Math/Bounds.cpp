/*
 * Finds where a ray enters the box by narrowing one range of distances along the ray, axis by
 * axis.
 */
#include "Engine/Math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Vector3& origin, const Vector3& direction, float& distance) const {
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero) return false;
  if (Contains(origin)) {
    distance = 0.0f;
    return true;
  }
  // Slab test: intersect the ray's parameter ranges inside each pair of faces.
  Vector3 lo = min(), hi = max();
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing by 0 would give no usable
    // range.
    if (dir[i] == 0.0f) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - origin[i]) / dir[i];
    float t2 = (hi[i] - origin[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) tNear = t1;
    if (t2 < tFar) tFar = t2;
    // For x faces at -1 and 1, an origin at x = -3 heading along +x gets the range 2 to 4. A
    // negative tFar means the box lies behind.
    if (tNear > tFar || tFar < 0.0f) return false;
  }
  distance = tNear;
  return true;
}

}  // namespace engine
