/*
 * Applies weapon purchases to the hero and to the stored progression. The first callback equips
 * and records a weapon, while the second raises a stored level, re-equips and scales its own zone
 * away.
 */
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseWeaponCallback.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"

namespace Scripts::TowerDefence::Triggers {

using Progression::GameProgression;

void PurchaseWeaponCallback::OnPurchasingCompleted() {
  Weapons::Weapon* weapon = _weaponTemplate.Get();
  engine::IObjectResolver* resolver = GetObjectResolver();
  if (weapon == nullptr || resolver == nullptr) return;
  resolver->Resolve<Units::Player::PlayerUnit>().WeaponAttack().ChangeWeapon(weapon);
  GameProgression::SetWeaponPurchased(*weapon);
  GameProgression::SelectWeapon(*weapon);
}

// The next level must not exceed the number of levels: with three, a stored 2 passes (3 <= 3) and
// a stored 3 fails (4 <= 3).
bool UpgradeWeaponCallback::CanComplete() const {
  const Weapons::Weapon* weapon = _weaponTemplate.Get();
  if (weapon == nullptr || weapon->SaveKey() == nullptr) return false;
  return GameProgression::GetLevel(*weapon->SaveKey()) + 1 <= static_cast<int>(weapon->Levels().size());
}

void UpgradeWeaponCallback::OnPurchasingCompleted() {
  Weapons::Weapon* weapon = _weaponTemplate.Get();
  engine::IObjectResolver* resolver = GetObjectResolver();
  // CanComplete also rules out a missing weapon or save key, which the dereferences below rely on.
  if (!CanComplete() || resolver == nullptr) return;
  // Stored before the re-equip, so that anything reading the level from then on finds the new one.
  GameProgression::SetLevel(*weapon->SaveKey(), GameProgression::GetLevel(*weapon->SaveKey()) + 1);
  resolver->Resolve<Units::Player::PlayerUnit>().WeaponAttack().ChangeWeapon(weapon);
  Animations::AnimationShortCuts::DisableAnimation(transform(), 0.3f);
}

}  // namespace Scripts::TowerDefence::Triggers
