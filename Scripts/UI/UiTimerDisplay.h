#pragma once
// The wave countdown: whole seconds counted down in scaled time, with a skip zone beside it. At zero,
// or when skipped, it runs its callback once and hides.
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/TextLabel.h"

namespace Scripts::TowerDefence::Triggers {
class SkipTimerTrigger;
}

namespace Scripts::UI {

class UiTimerDisplay : public engine::Behaviour, public engine::Injectable<UiTimerDisplay> {
 public:
  void Construct(TowerDefence::Triggers::SkipTimerTrigger& skipTimerTrigger);

  // Arms the countdown; nothing shows until StartTimer.
  void PrepareTimer(int seconds, std::function<void()> callback);
  // Shows the skip zone and the number, pops, and starts counting when the pop ends. A countdown
  // that was stopped since its PrepareTimer stays stopped.
  void StartTimer();
  // The callback at once, then StopTimer.
  void SkipCooldown();
  // Hides the skip zone and the countdown; StartTimer is ignored until the next PrepareTimer.
  void StopTimer();

  int Cooldown() const { return _cooldown; }
  bool IsCounting() const { return _enabled; }
  bool IsStopped() const { return _stopped; }

  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("_text", _text);
  }

 private:
  void ShowNumber();
  void RunCallback();

  engine::Ref<engine::TextLabel> _text;
  engine::Ref<TowerDefence::Triggers::SkipTimerTrigger> _skipTimerTrigger;
  engine::Vector3 _regularScale = engine::Vector3::one;
  std::function<void()> _callback;
  float _elapsedTime = 0;
  int _cooldown = 0;
  bool _enabled = false;
  bool _stopped = false;
};

}  // namespace Scripts::UI
