/*
 * Raises a stored level when a pay-in completes: a tower variant's, or one of the hero's two. In
 * each class CanComplete tells the zone whether a level is left to buy, and OnPurchasingCompleted
 * then writes the next one. The hero callbacks reach their data through the resolver set on the
 * callback; without it they refuse and change nothing.
 */
#include "Scripts/TowerDefence/Triggers/Callbacks/UpgradeTowerCallback.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Scripts::TowerDefence::Triggers {

using Progression::GameProgression;

bool UpgradeTowerCallback::CanComplete() const {
  const Towers::Tower* tower = _towerTemplate.Get();
  if (tower == nullptr || tower->SaveKey() == nullptr) return false;
  // The stored level may rise to the size of Levels() and no further. With 3 entries, level 2
  // still passes and becomes 3, and at 3 the pad refuses.
  return GameProgression::GetLevel(*tower->SaveKey()) < static_cast<int>(tower->Levels().size());
}

void UpgradeTowerCallback::OnPurchasingCompleted() {
  const Towers::Tower* variant = _towerTemplate.Get();
  engine::IObjectResolver* resolver = GetObjectResolver();
  // CanComplete also proves that the variant and its save key exist, which the dereference below
  // relies on.
  if (!CanComplete() || resolver == nullptr) return;
  const Progression::SaveKey& key = *variant->SaveKey();
  // The level is the variant's: stored once, then every placed tower of it takes it.
  GameProgression::SetLevel(key, GameProgression::GetLevel(key) + 1);
  for (Towers::Tower* tower : resolver->Resolve<Buildings::BuildingsContainer>().AllTowers()) {
    // Variants are matched by key value, not by SaveKey object. Inactive towers are skipped and
    // get neither the update nor the pop.
    if (!tower->gameObject()->activeInHierarchy() || tower->SaveKey() == nullptr || tower->SaveKey()->Key() != key.Key())
      continue;
    tower->UpdateLevel();
    Animations::AnimationShortCuts::PopEffect(tower->transform(), tower->RegularScale(), 1.1f, 0.1f, true, 2,
                                              engine::Ease::InOutCirc);
  }
}

namespace {

// A null resolver gives null, which callers must test.
Progression::PlayerData* HeroData(engine::IObjectResolver* resolver) {
  return resolver ? &resolver->Resolve<Units::Player::PlayerUnit>().PlayerData() : nullptr;
}

}  // namespace

bool UpgradePlayerInventoryCallback::CanComplete() const {
  const Progression::PlayerData* data = HeroData(GetObjectResolver());
  return data != nullptr && data->CurrentInventoryLevel() < data->GetMaxInventoryLevel();
}

void UpgradePlayerInventoryCallback::OnPurchasingCompleted() {
  if (Progression::PlayerData* data = HeroData(GetObjectResolver())) data->UpInventoryLevel();
}

bool UpgradePlayerSpeedCallback::CanComplete() const {
  const Progression::PlayerData* data = HeroData(GetObjectResolver());
  return data != nullptr && data->CurrentSpeedLevel() < data->GetMaxSpeedLevel();
}

void UpgradePlayerSpeedCallback::OnPurchasingCompleted() {
  if (Progression::PlayerData* data = HeroData(GetObjectResolver())) data->UpSpeedLevel();
}

}  // namespace Scripts::TowerDefence::Triggers
