#pragma once

namespace Scripts::Core::Extensions {

class MathExtensions {
 public:
  // from <= value <= to.
  static bool InRange(float value, float from, float to) { return from <= value && value <= to; }
  // The line through (a, y0) and (b, y1) at x, not clamped; the midpoint of y0 and y1 when a == b.
  static float Linear(float x, float a, float b, float y0, float y1) {
    const float span = b - a;
    if (span == 0.0f) return (y0 + y1) / 2.0f;
    return y0 + (x - a) * (y1 - y0) / span;
  }
};

}  // namespace Scripts::Core::Extensions
