/*
 * Drives one weapon item from saved progress. The bought state and the level are asked of
 * GameProgression on each call rather than cached here, so the item has no copy to keep in step. A
 * purchase or a level-up writes its record first and then plays an effect at the weapon the hero
 * holds. Levels count from 1 and the weapon's own level list sets the ceiling. An item without a
 * weapon shows no bars and changes no record.
 */
#include "Scripts/UI/Upgrades/WeaponUpgrade.h"

#include "Engine/Core/Transform.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/UI/Upgrades/LevelRecords.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/WeaponView.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Scripts::UI::Upgrades {

using Progression::GameProgression;

// Without a weapon or a save key there is no record to read, so the item counts as level 1.
int WeaponUpgrade::Level() const {
  const Weapons::Weapon* weapon = _weapon.Get();
  return weapon && weapon->SaveKey() ? GameProgression::GetLevel(*weapon->SaveKey()) : 1;
}

int WeaponUpgrade::LevelCount() const {
  const Weapons::Weapon* weapon = _weapon.Get();
  return weapon ? static_cast<int>(weapon->Levels().size()) : 0;
}

void WeaponUpgrade::OnSelect(engine::IObjectResolver& resolver) {
  Weapons::Weapon* weapon = _weapon.Get();
  // Purchased() also accepts items owned by default, which IsPurchased() alone would not report.
  if (weapon == nullptr || !Purchased()) return;
  resolver.Resolve<Units::Player::PlayerUnit>().WeaponAttack().ChangeWeapon(weapon);
  GameProgression::SelectWeapon(*weapon);
}

void WeaponUpgrade::OnUnselect(engine::IObjectResolver& resolver) {
  resolver.Resolve<Units::Player::PlayerUnit>().WeaponAttack().DisposeWeapon();
}

// Every required weapon must be bought. An empty list unlocks the item at once, while an entry
// that refers to no weapon keeps it locked.
bool WeaponUpgrade::IsUnlocked() const {
  for (const engine::Ref<Weapons::Weapon>& required : _requiredWeaponsToUnlock)
    if (const Weapons::Weapon* weapon = required.Get(); weapon == nullptr || !GameProgression::IsWeaponPurchased(*weapon))
      return false;
  return true;
}

Upgrade::PurchaseData WeaponUpgrade::GetUpgradePurchaseData(engine::IObjectResolver&) {
  const Weapons::Weapon* weapon = _weapon.Get();
  // The save key is dereferenced below, so a weapon without one leaves here with an empty price,
  // as does one without levels.
  if (weapon == nullptr || weapon->SaveKey() == nullptr || weapon->Levels().empty()) return {};
  const engine::Ref<Weapons::Data::WeaponConfig> next = GameProgression::GetNextLevelConfig(*weapon->SaveKey(), weapon->Levels());
  return next ? next->PurchaseData() : PurchaseData{};
}

// With three levels, level 2 gives false and level 3 gives true. Without a weapon the test is 1 >=
// 0, so the item counts as finished.
bool WeaponUpgrade::IsMaxLevel(engine::IObjectResolver&) { return Level() >= LevelCount(); }

bool WeaponUpgrade::IsPurchased() const {
  const Weapons::Weapon* weapon = _weapon.Get();
  return weapon != nullptr && GameProgression::IsWeaponPurchased(*weapon);
}

void WeaponUpgrade::PurchaseBehaviour(engine::IObjectResolver& resolver) {
  Weapons::Weapon* weapon = _weapon.Get();
  if (weapon == nullptr) return;
  GameProgression::SetWeaponPurchased(*weapon);
  PlayEffect(resolver, _purchaseEffect);
}

void WeaponUpgrade::PerformUpgradeBehaviour(engine::IObjectResolver& resolver) {
  const Weapons::Weapon* weapon = _weapon.Get();
  const int level = Level();
  // Stops at the ceiling before anything is written: with three levels, level 3 would need 4 > 3
  // and returns. The effect is skipped too.
  if (weapon == nullptr || weapon->SaveKey() == nullptr || level + 1 > LevelCount()) return;
  GameProgression::SetLevel(*weapon->SaveKey(), level + 1);
  PlayEffect(resolver, _upgradeEffect);
}

void WeaponUpgrade::PlayEffect(engine::IObjectResolver& resolver,
                               const Core::Components::ParticleSystemExtended& effect) const {
  // The effect appears at the weapon in the hero's hands, which need not be this item's weapon.
  // With empty hands nothing plays.
  const Weapons::Weapon* held = resolver.Resolve<Units::Player::PlayerUnit>().WeaponAttack().CurrentWeapon();
  if (held == nullptr) return;
  const Weapons::WeaponView* view = held->View();
  // The held weapon's own transform stands in when it has no view or the view has no effect point.
  const engine::Transform* point = view && view->EffectPoint() ? view->EffectPoint() : held->transform();
  Core::Extensions::ParticleSystemExtensions::Play(effect, point->position(), engine::Quaternion::identity);
}

void WeaponUpgrade::SetUpgradeInfos(engine::IObjectResolver& resolver) {
  const Weapons::Weapon* weapon = _weapon.Get();
  if (weapon == nullptr) return;
  const int level = Level();
  const auto* current = LevelRecord(weapon->Levels(), level);
  // Capped at the last level: with three levels, level 3 gives min(4, 3) = 3, so both records are
  // the same and each bar adds 0.
  const auto* next = LevelRecord(weapon->Levels(), std::min(level + 1, LevelCount()));
  // Only current needs the null test on the record itself: if level lies within the list, the
  // capped next level does too. Both config references are still tested, and a failure leaves the
  // info list empty.
  if (current == nullptr || !current->Get() || !next->Get()) return;
  const auto& now = (*current)->FakeUpgradeWeaponValues();
  const auto& then = (*next)->FakeUpgradeWeaponValues();
  const Core::FakeUpgradeMaxValues& max = resolver.Resolve<Core::GameSettings>().FakeUpgradeMaxValues();
  AddInfo(*this, "Damage", now.FakeDamage(), then.FakeDamage(), max.FakeMaxWeaponDamage());
  AddInfo(*this, "Speed", now.FakeSpeed(), then.FakeSpeed(), max.FakeMaxWeaponSpeed());
  AddInfo(*this, "Range", now.FakeRange(), then.FakeRange(), max.FakeMaxWeaponRange());
}

std::string WeaponUpgrade::GetAnalyticsMessageOnPurchase() const {
  const Weapons::Weapon* weapon = _weapon.Get();
  return "Weapon Purchased: " + (weapon ? weapon->name() : std::string());
}

std::string WeaponUpgrade::GetAnalyticsMessageOnUpgrade(engine::IObjectResolver&) const {
  const Weapons::Weapon* weapon = _weapon.Get();
  // Level() is read at the time of the call, so a step from 2 to 3 reports "Level 2" as long as
  // the text is built before the step.
  return "Weapon Upgraded: " + (weapon ? weapon->name() : std::string()) + " Level " + std::to_string(Level());
}

}  // namespace Scripts::UI::Upgrades
