/*
 * Raises the reward's event first and logs afterwards, once the listeners have returned.
 */
#include "ZorrelCommons/Runtime/Roulette/RouletteReward.h"

#include "Engine/Core/Debug.h"

namespace ZorrelCommons::Runtime::Roulette {

void RouletteReward::Apply() {
  OnReward.Invoke();
  engine::Debug::Log("reward applied", this);
}

}  // namespace ZorrelCommons::Runtime::Roulette
