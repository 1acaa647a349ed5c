#include "Scripts/Pickups/PickupResult.h"

#include "Engine/Core/Random.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Pickups {

float PickupResult::GetAmount() const {
  return _random ? engine::Random::Range(_randomAmountFork.x, _randomAmountFork.y) : _amount;
}

void PlayerMoneyPickupResult::Execute(Units::Player::PlayerUnit& player) {
  player.Resources().Crystals().Add(static_cast<int>(GetAmount()));
}

}  // namespace Scripts::Pickups
