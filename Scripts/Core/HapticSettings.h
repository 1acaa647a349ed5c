/*
 * Keeps one haptic value per game event, plus a cooldown in seconds, behind const getters. Fields
 * is the way in for stored data: it shows a visitor every private member by reference, paired with
 * a name. There are no setters, so a value changes only through such a visitor or by assigning the
 * whole object. The class plays no pulse and times nothing itself.
 */
#pragma once
// HapticSettings: the pulse each game event asks for (None: no pulse).
#include "Scripts/Core/Services/Haptic/Haptic.h"

namespace Scripts::Core {

class HapticSettings {
 public:
  using Haptic = Services::Haptic::Haptic;

  Haptic OnBuildingPurchased() const { return _onBuildingPurchased; }
  Haptic OnDropInTrigger() const { return _onDropInTrigger; }
  Haptic OnDropInTrash() const { return _onDropInTrash; }
  Haptic OnDropInWarehouse() const { return _onDropInWarehouse; }
  Haptic OnReceiveFromMine() const { return _onReceiveFromMine; }
  Haptic OnSourceBounce() const { return _onSourceBounce; }
  Haptic OnTakingPickup() const { return _onTakingPickup; }
  Haptic OnUpgrade() const { return _onUpgrade; }
  Haptic OnWin() const { return _onWin; }
  Haptic OnWaveCompleted() const { return _onWaveCompleted; }
  Haptic OnLose() const { return _onLose; }
  Haptic OnSiegeCompleted() const { return _onSiegeCompleted; }
  // Seconds between the repeated pulses of standing in the start-wave zone.
  float HapticCooldown() const { return _hapticCooldown; }
  Haptic OnStayingInTowerDefenceTrigger() const { return _onStayingInTowerDefenceTrigger; }
  Haptic OnTowerDefenceTriggerFilled() const { return _onTowerDefenceTriggerFilled; }

  // The references are non-const, so one kind of visitor can read the values and another can write
  // them. A setting left out here would stay at its default, since no visitor would see it. The
  // strings are separate from the identifiers, so renaming a member does not change its name for
  // visitors.
  template <class V>
  void Fields(V& v) {
    v("_onBuildingPurchased", _onBuildingPurchased);
    v("_onDropInTrigger", _onDropInTrigger);
    v("_onDropInTrash", _onDropInTrash);
    v("_onDropInWarehouse", _onDropInWarehouse);
    v("_onReceiveFromMine", _onReceiveFromMine);
    v("_onSourceBounce", _onSourceBounce);
    v("_onTakingPickup", _onTakingPickup);
    v("_onUpgrade", _onUpgrade);
    v("_onWin", _onWin);
    v("_onWaveCompleted", _onWaveCompleted);
    v("_onLose", _onLose);
    v("_onSiegeCompleted", _onSiegeCompleted);
    v("_hapticCooldown", _hapticCooldown);
    v("_onStayingInTowerDefenceTrigger", _onStayingInTowerDefenceTrigger);
    v("_onTowerDefenceTriggerFilled", _onTowerDefenceTriggerFilled);
  }

 private:
  // Starting from None keeps an event silent until a visitor assigns it a pulse.
  Haptic _onBuildingPurchased = Haptic::None;
  Haptic _onDropInTrigger = Haptic::None;
  Haptic _onDropInTrash = Haptic::None;
  Haptic _onDropInWarehouse = Haptic::None;
  Haptic _onReceiveFromMine = Haptic::None;
  Haptic _onSourceBounce = Haptic::None;
  Haptic _onTakingPickup = Haptic::None;
  Haptic _onUpgrade = Haptic::None;
  Haptic _onWin = Haptic::None;
  Haptic _onWaveCompleted = Haptic::None;
  Haptic _onLose = Haptic::None;
  Haptic _onSiegeCompleted = Haptic::None;
  // A fifth of a second allows about five repeated pulses per second.
  float _hapticCooldown = 0.2f;
  Haptic _onStayingInTowerDefenceTrigger = Haptic::None;
  Haptic _onTowerDefenceTriggerFilled = Haptic::None;
};

}  // namespace Scripts::Core
