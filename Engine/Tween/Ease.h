#pragma once
// Easing curves: each maps linear progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1.
// Back and Elastic overshoot outside [0, 1] on the way; Evaluate does not clamp t.
//
// The numeric values are what content files store, so new eases go at the end.
// Unset means "the library default", which is OutQuad for tweens (Easing::Default) and Linear for
// the timeline of a sequence.
//
// Formulas (t in [0, 1]; InOut forms run the In form over the first half and the Out form over the
// second, each scaled to half the range):
//   Sine   In 1 - cos(t pi/2)          Out sin(t pi/2)
//   Quad/Cubic/Quart/Quint   In t^n    Out 1 - (1 - t)^n
//   Expo   In 2^(10t - 10) (0 at 0)    Out 1 - 2^(-10t) (1 at 1)
//   Circ   In 1 - sqrt(1 - t^2)        Out sqrt(1 - (t - 1)^2)
//   Back   In c3 t^3 - c1 t^2 with c1 = 1.70158, c3 = c1 + 1; InOut uses c1 * 1.525
//   Elastic In -2^(10t - 10) sin((10t - 10.75) 2pi/3); InOut uses the period 2pi/4.5
//   Bounce Out: the four-arc bounce (7.5625 t^2 pieces split at 1/2.75, 2/2.75, 2.5/2.75);
//          In(t) = 1 - Out(1 - t)
namespace engine {

enum class Ease : int {
  Unset = 0,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  static constexpr Ease Default = Ease::OutQuad;
  static constexpr Ease Last = Ease::InOutBounce;

  static bool IsValid(Ease ease) {
    int v = static_cast<int>(ease);
    return v >= 0 && v <= static_cast<int>(Last);
  }
  // Unset evaluates as Default. An unknown value raises ArgumentOutOfRangeException("ease").
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
