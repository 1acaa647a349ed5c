/*
 * Keeps the animator's reload speed in step with the weapon the hero holds. Start subscribes to
 * his weapon attack; a weapon change moves the cooldown and config subscriptions to the new
 * weapon, and their events lead to UpdateSpeed. Disposal of the weapon drops those subscriptions
 * and returns the speed to 1.
 */
#include "Scripts/Units/Player/ReloadingAnimationSpeed.h"

#include <algorithm>

#include "Engine/Rendering/Animator.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Units::Player {

void ReloadingAnimationSpeed::Start() {
  PlayerUnit* player = _playerUnit.Get();
  if (player == nullptr) return;
  _weaponChanged = player->WeaponAttack().WeaponChanged.Subscribe(this, &ReloadingAnimationSpeed::HandleWeaponChanged);
  _weaponDisposed = player->WeaponAttack().WeaponDisposed.Subscribe(this, &ReloadingAnimationSpeed::HandleWeaponDisposed);
}

void ReloadingAnimationSpeed::HandleWeaponChanged(Weapons::Weapon* weapon) {
  // The two connections are replaced only for a non-null weapon, so without this a null one would
  // leave the old weapon's connections alive.
  StopListening();
  _currentWeapon = weapon;
  if (weapon != nullptr) {
    _reloadingChanged = weapon->ReloadingCooldown().ValueChanged.Subscribe([this](float) { UpdateSpeed(); });
    _configChanged = weapon->ConfigChanged.Subscribe([this](Weapons::Data::WeaponConfig*) { UpdateSpeed(); });
  }
  UpdateSpeed();
}

void ReloadingAnimationSpeed::HandleWeaponDisposed() {
  StopListening();
  _currentWeapon = nullptr;
  SetDefaultSpeed();
}

void ReloadingAnimationSpeed::StopListening() {
  _reloadingChanged.Disconnect();
  _configChanged.Disconnect();
}

void ReloadingAnimationSpeed::UpdateSpeed() {
  const Weapons::Weapon* weapon = _currentWeapon.Get();
  if (weapon == nullptr) {
    SetSpeed(1);
    return;
  }
  const Weapons::Data::WeaponConfig* firstLevel = weapon->Levels().empty() ? nullptr : weapon->Levels().front().Get();
  const float reloading = weapon->ReloadingCooldown().MaxValue();
  // With no first level there is no reload time to compare against, so the clip plays at normal
  // speed.
  if (firstLevel == nullptr) {
    SetSpeed(1);
    return;
  }
  // No reload time at all is the fastest reload there is, not a division by zero.
  const float speed = reloading > 0 ? firstLevel->ReloadingDuration() / reloading : _maxSpeedMultiplier;
  // A first-level reload of 2 s and a current one of 1.25 s give 1.6; a current one of 0.5 s gives
  // 4, cut to 2 under the default cap. A reload slower than the first level's gives less than 1.
  SetSpeed(std::clamp(speed, 0.0f, _maxSpeedMultiplier));
}

void ReloadingAnimationSpeed::SetDefaultSpeed() { SetSpeed(1); }

void ReloadingAnimationSpeed::SetSpeed(float speed) {
  const PlayerUnit* player = _playerUnit.Get();
  if (player == nullptr) return;
  if (engine::Animator* animator = player->Animator()) animator->SetFloat(Animations::AnimatorHashes::ReloadingSpeed, speed);
}

Weapons::Weapon* ReloadingAnimationSpeed::CurrentWeapon() const { return _currentWeapon.Get(); }

}  // namespace Scripts::Units::Player
