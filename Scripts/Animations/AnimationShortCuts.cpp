/*
 * Builds the shared tweens by one pattern: reject a null transform, put the object into its
 * starting state, then create the tween and link it to the game object. The starting state is
 * applied during the call, before the tween has advanced. Apart from PopEffect with doKill,
 * nothing here stops tweens already running on the transform.
 */
#include "Scripts/Animations/AnimationShortCuts.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Scripts::Animations {

namespace {
// Logs the shortcut's name so that the failing call can be told apart; callers then return a
// default-built tween.
bool Check(const engine::Transform* transform, const char* shortcut) {
  if (transform != nullptr) return true;
  engine::Debug::LogError(std::string(shortcut) + ": no transform to animate");
  return false;
}
}  // namespace

engine::Tween AnimationShortCuts::EnableAnimation(engine::Transform* transform, engine::Vector3 regularScale,
                                                  float duration) {
  if (!Check(transform, "EnableAnimation")) return {};
  transform->gameObject()->SetActive(true);
  transform->SetLocalScale(engine::Vector3::zero);
  return engine::Tween::Scale(transform, regularScale, duration).SetLink(transform->gameObject());
}

engine::Tween AnimationShortCuts::EnableAnimationRelative(engine::Transform* transform,
                                                          const engine::Vector3& regularScale, float duration) {
  if (!Check(transform, "EnableAnimationRelative")) return {};
  transform->gameObject()->SetActive(true);
  // Leaves the current scale alone, so an object caught at 0.4 while shrinking grows on from 0.4
  // instead of jumping to zero.
  return engine::Tween::Scale(transform, regularScale, duration).SetLink(transform->gameObject());
}

engine::Tween AnimationShortCuts::DisableAnimation(engine::Transform* transform, float duration) {
  if (!Check(transform, "DisableAnimation")) return {};
  // The callback runs later, when the object may be gone, so it captures a Ref and looks the
  // object up again instead of keeping a raw pointer.
  engine::Ref<engine::GameObject> target(transform->gameObject());
  return engine::Tween::Scale(transform, engine::Vector3::zero, duration)
      .SetLink(transform->gameObject())
      .OnComplete([target] {
        if (engine::GameObject* go = target.Get(); go && !go->IsDestroying()) go->SetActive(false);
      });
}

engine::Tween AnimationShortCuts::PopEffect(engine::Transform* transform, const engine::Vector3& regularScale,
                                            float scaleFactor, float duration, bool doKill, int loops,
                                            engine::Ease ease) {
  if (!Check(transform, "PopEffect")) return {};
  // Must come before the new tween is built, or the kill would take that one too.
  if (doKill) engine::Tween::Kill(transform);
  // A pulse cut short leaves an in-between scale; without this reset the yoyo would return to that
  // scale instead of the regular one.
  transform->SetLocalScale(regularScale);
  // With regular scale 1, factor 1.1 and 2 loops, the scale runs 1 to 1.1 and back to 1.
  return engine::Tween::Scale(transform, regularScale * scaleFactor, duration)
      .SetEase(ease)
      .SetLoops(loops, engine::LoopType::Yoyo)
      .SetLink(transform->gameObject());
}

engine::Tween AnimationShortCuts::PopEffect(engine::Transform* transform, float scaleFactor, float duration) {
  return PopEffect(transform, engine::Vector3::one, scaleFactor, duration, true, 2, engine::Ease::InOutCirc);
}

engine::Tween AnimationShortCuts::PerformShake(engine::Transform* transform, const ShakeSettings& settings) {
  if (!Check(transform, "PerformShake")) return {};
  return engine::Tween::ShakeRotation(transform, settings.Duration(), settings.Strength(), settings.Vibrato(),
                                      settings.Randomness(), settings.FadeOut(), settings.RandomnessMode())
      .SetEase(settings.Ease())
      .SetLink(transform->gameObject());
}

}  // namespace Scripts::Animations
