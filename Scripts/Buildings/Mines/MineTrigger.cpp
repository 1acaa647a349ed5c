/*
 * Hands a mine's items to the hero while he stays in the zone, at most one per cool-down. Init
 * supplies settings and haptics, and Assign the mine; without a mine the zone just stalls.
 */
#include "Scripts/Buildings/Mines/MineTrigger.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings::Mines {

void MineTrigger::Init(engine::IObjectResolver& resolver) {
  _gameSettings = &resolver.Resolve<Core::GameSettings>();
  _hapticService = &resolver.Resolve<Core::Services::Haptic::HapticService>();
}

void MineTrigger::Assign(Mine* mine) { _mine = mine; }

Mine* MineTrigger::AssignedMine() const { return _mine.Get(); }

void MineTrigger::OnPlayerStay(HeroUnit& hero) {
  if (_cooldown.Wait(engine::Time::deltaTime(), _getItemSpeedLerpDuration)) return;
  Mine* mine = _mine.Get();
  const Abilities::Resource* stock = mine ? mine->Resource() : nullptr;
  Idler::IdlerInventory& inventory = hero.Inventory();
  // Nothing to give or no room: the cool-down is stalled rather than started, and no haptic plays.
  if (stock == nullptr || stock->CurrentValue() == 0 || !inventory.HasEmptySlot()) {
    _cooldown.Stall();
    return;
  }
  _cooldown.Start(_getItemCooldown);
  if (_hapticService && _gameSettings) _hapticService->PerformHaptic(_gameSettings->HapticSettings().OnReceiveFromMine());
  // Passing false leaves the stock alone, so a refused item can go back without correcting the
  // count.
  Idler::IdlerItem* item = mine->Get(false);
  if (item == nullptr) return;
  engine::Tween::Kill(item->transform());
  // The unit leaves the stock only once the hero's stack has taken its item.
  if (!inventory.TryPopulate(item, 0.5f)) {
    mine->PutBack(item);
    return;
  }
  Abilities::Resource* mineStock = mine->Resource();
  // This change also makes the mine refresh its pile and full flag, so production can resume.
  mineStock->SetCurrentValue(mineStock->CurrentValue() - 1);
}

}  // namespace Scripts::Buildings::Mines
