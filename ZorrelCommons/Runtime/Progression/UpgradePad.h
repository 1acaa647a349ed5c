#pragma once
// What the two upgrade pads share: the dispatch of their trigger signals and the test of a player
// standing still. The pads pay only to a player who stands still; that is judged by horizontal speed,
// so a slow frame (a long dt) does not count a walking player as still.
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerInvoker.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Progression {

// Below this horizontal speed the player stands still: 0.01 a frame at 60 frames a second.
inline constexpr float UpgradePadStillSpeed = 0.6f;

// Compares position with the one of the previous call, then keeps it there.
inline bool StandsStill(engine::Vector3& previous, const engine::Vector3& position) {
  const bool still = ZorrelCore::Utils::Helper::WithinRadius(previous, position, UpgradePadStillSpeed * engine::Time::deltaTime());
  previous = position;
  return still;
}

// Enter, Stay (with the invoker's transform; none once the invoker is gone) and Exit.
template <class Pad>
void DispatchPadSignal(Pad& pad, const Triggers::SignalTrigger& signal) {
  switch (signal.State) {
    case Triggers::TriggerState::Enter: pad.OnEnter(); return;
    case Triggers::TriggerState::Stay:
      if (Triggers::TriggerInvoker* invoker = signal.Invoker.Get()) pad.OnStay(invoker->transform());
      return;
    case Triggers::TriggerState::Exit: pad.OnExit(); return;
  }
}

}  // namespace ZorrelCommons::Runtime::Progression
