#include "Scripts/Pickups/PickupResult.h"

#include "Engine/Core/Random.h"

namespace Scripts::Pickups {

float PickupResult::GetAmount() const {
  return _random ? engine::Random::Range(_randomAmountFork.x, _randomAmountFork.y) : _amount;
}

}  // namespace Scripts::Pickups
