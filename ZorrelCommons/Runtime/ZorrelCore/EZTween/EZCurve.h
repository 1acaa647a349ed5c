#pragma once
// The sequencer's easings, on a free argument t (EZData offers the same ones on a step's progress).
//
// The InOut forms blend the In and Out curves of a family weighted by t itself, not the usual
// two-halves construction. The OutIn forms are weighted by clamp01(t - 1), which on 0..1 is 0: they
// give the In curve there. The canvas show animation is tuned to that look, so it stays.
#include <algorithm>

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

class EZCurve {
 public:
  static constexpr float B1 = 1.70158f;
  static constexpr float B2 = 2.70158f;

  static constexpr float QuadIn(float t) { return t * t; }
  static constexpr float QuadOut(float t) { return 1 - (1 - t) * (1 - t); }
  static constexpr float QuadInOut(float t) { return Blend(QuadIn(t), QuadOut(t), Clamp01(t)); }
  static constexpr float QuadOutIn(float t) { return Blend(QuadIn(t), QuadOut(t), Clamp01(t - 1)); }

  static constexpr float QuintIn(float t) { return t * t * t * t * t; }
  static constexpr float QuintOut(float t) {
    const float u = 1 - t;
    return 1 - u * u * u * u * u;
  }
  static constexpr float QuintInOut(float t) { return Blend(QuintIn(t), QuintOut(t), Clamp01(t)); }
  static constexpr float QuintOutIn(float t) { return Blend(QuintIn(t), QuintOut(t), Clamp01(t - 1)); }

  static constexpr float BackIn(float t) { return B2 * t * t * t - B1 * t * t; }
  static constexpr float BackOut(float t) {
    const float u = 1 - t;
    return 1 + B1 * u * u - B2 * u * u * u;
  }
  static constexpr float BackInOut(float t) { return Blend(BackIn(t), BackOut(t), Clamp01(t)); }
  static constexpr float BackOutIn(float t) { return Blend(BackIn(t), BackOut(t), Clamp01(t - 1)); }

  // 0 at both ends, 0.25 in the middle.
  static constexpr float Bounce(float t) { return t * (1 - t); }

 private:
  static constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
  static constexpr float Blend(float in, float out, float weight) { return in + weight * (out - in); }
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
