#pragma once
// The zone shown beside a wave countdown: stepping into it starts the wave at once.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"

namespace Scripts::UI {
class UiTimerDisplay;
}

namespace Scripts::TowerDefence::Triggers {

class SkipTimerTrigger : public engine::Behaviour {
 public:
  // Keeps the display, its own collider and its local scale as the shown scale.
  void Construct(::Scripts::UI::UiTimerDisplay& timerDisplay);

  // Collider on, object on, scale-in from zero over 0.4 s (running tweens are left alone).
  void EnableTrigger();
  // Collider off, a pop, then a 0.3 s scale-out that switches the object off.
  void DisableTrigger();

  // The hero skips the countdown.
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Ref<::Scripts::UI::UiTimerDisplay> _timerDisplay;
  engine::Ref<engine::Collider> _collider;
  engine::Vector3 _regularScale = engine::Vector3::one;
};

}  // namespace Scripts::TowerDefence::Triggers
