/*
 * Opens and closes a zone that skips the wave countdown when the hero steps in. Construct must
 * come first, while the object has its full scale, since the animations use the scale it stores.
 * The collider's enabled flag doubles as the open or closed state that OnTriggerEnter checks.
 */
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/UI/UiTimerDisplay.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::TowerDefence::Triggers {

using Animations::AnimationShortCuts;

void SkipTimerTrigger::Construct(::Scripts::UI::UiTimerDisplay& timerDisplay) {
  _timerDisplay = &timerDisplay;
  _collider = gameObject()->GetComponent<engine::Collider>();
  _regularScale = transform()->localScale();
}

void SkipTimerTrigger::EnableTrigger() {
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
  AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
}

void SkipTimerTrigger::DisableTrigger() {
  // Switched off before the animations, so the zone stops reacting while it is still visible.
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  // The callback runs after this method has returned, so it looks the transform up again through a
  // Ref.
  engine::Ref<engine::Transform> target(transform());
  AnimationShortCuts::PopEffect(transform(), _regularScale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc)
      .OnComplete([target] {
        if (engine::Transform* t = target.Get()) AnimationShortCuts::DisableAnimation(t, 0.3f);
      });
}

void SkipTimerTrigger::OnTriggerEnter(engine::Collider* other) {
  // PlayerUnit is looked for on the collider's own object; other colliders are ignored.
  if (other == nullptr || other->gameObject()->GetComponent<Units::Player::PlayerUnit>() == nullptr) return;
  // A second collider of the hero entering in the same step finds the zone already closed.
  if (engine::Collider* collider = _collider.Get(); collider && !collider->enabled()) return;
  if (::Scripts::UI::UiTimerDisplay* display = _timerDisplay.Get()) display->SkipCooldown();
  DisableTrigger();
}

}  // namespace Scripts::TowerDefence::Triggers
