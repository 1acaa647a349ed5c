#pragma once
// The game's shared show, hide, pop and shake tweens, so that every object moves alike. Each returns
// the tween it built (callers add delays, eases or callbacks, or kill it); every tween is linked to the
// animated object and dies with it. A null transform is logged and gives a null tween.
//
// Usual values: show over 0.4 s, hide over 0.3 s, acknowledge with PopEffect(t, 1.1, 0.1).
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationSettings.h"

namespace Scripts::Animations {

class AnimationShortCuts {
 public:
  // Switches the object on and grows it from (0, 0, 0), applied at once, to regularScale.
  // The scale is taken by value: callers pass the transform's own scale, which the start zeroes.
  static engine::Tween EnableAnimation(engine::Transform* transform, engine::Vector3 regularScale, float duration);
  // Switches the object on and grows it from its current scale to regularScale.
  static engine::Tween EnableAnimationRelative(engine::Transform* transform, const engine::Vector3& regularScale,
                                               float duration);
  // Shrinks the object to (0, 0, 0) and switches it off when the tween completes. The switch-off is
  // the tween's OnComplete: a caller that sets its own (to destroy the object, say) replaces it.
  static engine::Tween DisableAnimation(engine::Transform* transform, float duration);
  // Pulses from regularScale (applied at once) to regularScale x scaleFactor and back, `loops` halves
  // (yoyo; an even count ends at regularScale, -1 pulses until killed). doKill first kills every tween
  // running on the transform.
  static engine::Tween PopEffect(engine::Transform* transform, const engine::Vector3& regularScale, float scaleFactor,
                                 float duration, bool doKill, int loops, engine::Ease ease);
  // The usual pulse: about a unit regular scale, killing running tweens, 2 loops, in-out circular.
  static engine::Tween PopEffect(engine::Transform* transform, float scaleFactor, float duration);
  // A rotation shake as the settings describe it.
  static engine::Tween PerformShake(engine::Transform* transform, const ShakeSettings& settings);
};

}  // namespace Scripts::Animations
