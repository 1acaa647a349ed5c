#pragma once
// The quick reject of the target searches, which measure from one point to every enemy each frame.
#include "Engine/Math/Vector3.h"

namespace Scripts::Units::UnitFinders {

// True only when Vector3::Distance(from, to) > radius for certain, found without the square root:
// the margin is far wider than the rounding of the root. False leaves it to the exact distance (also
// for radii too small, large or not finite for the margin to hold).
inline bool SurelyBeyond(const engine::Vector3& from, const engine::Vector3& to, float radius) {
  if (!(radius >= 1e-6f && radius <= 1e18f)) return false;
  return (from - to).sqrMagnitude() > radius * radius * 1.001f;
}

}  // namespace Scripts::Units::UnitFinders
