/*
 * Carries out the kinds of upgrade on the hero. Most of them fetch the held weapon through
 * HeldWeapon and append a modifier to one of its abilities. Speed goes to the hero himself and
 * needs no weapon, while the magazine size is overwritten directly.
 */
#include "Scripts/Upgrades/PlayerUpgrades.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Abilities/Modifiers/ModifierExtensions.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Upgrades {

using Abilities::Modifiers::ModifierExtensions;

namespace {
// Null means there is no usable weapon and that this has been logged, so callers simply stop. The
// upgrade serves only as the object passed along with the log entry.
Weapons::Weapon* HeldWeapon(Units::Player::PlayerUnit& player, const PlayerUpgrade& upgrade) {
  Weapons::UnitWeaponAttack& holder = player.WeaponAttack();
  Weapons::Weapon* weapon = holder.HasWeapon() ? holder.CurrentWeapon() : nullptr;
  if (weapon == nullptr) engine::Debug::LogError("PlayerUpgrade: the hero holds no weapon to upgrade", &upgrade);
  return weapon;
}
}  // namespace

void PlayerDamageUpgrade::UpgradePlayer(Units::Player::PlayerUnit& player) {
  if (Weapons::Weapon* weapon = HeldWeapon(player, *this)) weapon->Damage().DamageModifiers().push_back(CreateModifier());
}

void PlayerAttackCooldownUpgrade::UpgradePlayer(Units::Player::PlayerUnit& player) {
  if (Weapons::Weapon* weapon = HeldWeapon(player, *this))
    weapon->AttackCooldown().Modifiers().push_back(CreateModifier());
}

void PlayerReloadingTimeUpgrade::UpgradePlayer(Units::Player::PlayerUnit& player) {
  Weapons::Weapon* weapon = HeldWeapon(player, *this);
  if (weapon == nullptr) return;
  weapon->ReloadingCooldown().Modifiers().push_back(CreateModifier());
  // Raised after the append, so that listeners who read the reload time get the value with the new
  // modifier.
  weapon->ReloadingCooldown().RaiseEvents();
}

void PlayerAttackRadiusUpgrade::UpgradePlayer(Units::Player::PlayerUnit& player) {
  Weapons::Weapon* weapon = HeldWeapon(player, *this);
  if (weapon == nullptr) return;
  weapon->DetectionRadius().RadiusModifiers().push_back(CreateModifier());
  weapon->DetectionRadius().RaiseEvents();
}

void PlayerSpeedUpgrade::UpgradePlayer(Units::Player::PlayerUnit& player) {
  player.Speed().SpeedModifiers().push_back(CreateModifier());
}

void PlayerAmmoUpgrade::UpgradePlayer(Units::Player::PlayerUnit& player) {
  Weapons::Weapon* weapon = HeldWeapon(player, *this);
  if (weapon == nullptr) return;
  // Tested before SetMaxValue, because a float divided by zero gives infinity or NaN, neither of
  // which is a magazine size.
  if (MathOperation() == Core::Enumerations::MathOperation::Divide && Value() == 0) {
    engine::Debug::LogError("PlayerAmmoUpgrade: '" + name() + "' divides by zero; the magazine stays as it is", this);
    return;
  }
  Abilities::Ammo& ammo = weapon->Ammo();
  // The result becomes the starting point of the next choice, so repeats build on each other: a
  // magazine of 8 with Plus and 2 becomes 10, then 12.
  ammo.SetMaxValue(ModifierExtensions::Round(ModifierExtensions::ApplyOperation(ammo.MaxValue(), Value(), MathOperation()),
                                             _roundType));
}

}  // namespace Scripts::Upgrades
