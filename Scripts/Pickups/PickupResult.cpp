/*
 * Works out a pickup's amount and pays the crystal kind into the hero's wallet, recording it in
 * the economy ledger.
 */
#include "Scripts/Pickups/PickupResult.h"

#include "Engine/Core/Random.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Pickups {

float PickupResult::GetAmount() const {
  return _random ? engine::Random::Range(_randomAmountFork.x, _randomAmountFork.y) : _amount;
}

void PlayerMoneyPickupResult::Execute(Units::Player::PlayerUnit& player) {
  // The ledger gets what the wallet reports as added, not the rolled amount: 7.9 is noted as 7.
  const int added = player.Resources().Crystals().Add(static_cast<int>(GetAmount()));
  Money::EconomyLedger::Note(Money::EconomyFlow::Created, Money::ResourceType::Crystals, added, "pickup");
}

}  // namespace Scripts::Pickups
