/*
 * Supplies printers that GoogleTest picks up when a math value appears in a failure message, and
 * comparisons that return an assertion result for use inside EXPECT_TRUE. The comparisons print
 * both values through those same printers, so a failure shows numbers instead of a bare false.
 */
#pragma once
// Readable failure output and tolerance checks for the math types.
#include <gtest/gtest.h>

#include <ostream>

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace engine {

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the types they print.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
  *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// The tolerance limits the length of the difference, not each component. A NaN distance fails the
// comparison and is reported as a mismatch.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  if (Vector3::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                       << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tol = 1e-4f) {
  if (Vector2::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                       << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult Near(const Vector4& actual, const Vector4& expected, float tol = 1e-4f) {
  if ((actual - expected).magnitude() <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                       << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tol = 1e-4f) {
  // Each channel is checked by itself, alpha included, so several channels may be off by the full
  // tolerance at once.
  bool ok = std::abs(actual.r - expected.r) <= tol && std::abs(actual.g - expected.g) <= tol &&
            std::abs(actual.b - expected.b) <= tol && std::abs(actual.a - expected.a) <= tol;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                       << ::testing::PrintToString(expected);
}

// Same rotation (q and -q included), within toleranceDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees = 0.05f) {
  // For unit quaternions the dot product is the cosine of half the angle between them, hence the
  // normalising. The absolute value makes q and -q count as equal.
  float d = std::abs(Quaternion::Dot(actual.normalized(), expected.normalized()));
  // Rounding can push the dot just above 1, where acos returns NaN, so it is capped. A dot of
  // 0.7071 gives 2 * 45 = 90 degrees. One float step below 1 already reads as about 0.04 degrees,
  // so a smaller tolerance demands a dot that rounds to 1.
  float angle = 2.0f * std::acos(d > 1.0f ? 1.0f : d) * Mathf::Rad2Deg;
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                       << ::testing::PrintToString(expected) << " (" << angle << " degrees apart)";
}

}  // namespace engine
