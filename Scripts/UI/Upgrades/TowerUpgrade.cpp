/*
 * Unlocks a tower variant and raises its level for the towers of that kind already standing. Level
 * and unlocked state live in GameProgression under the variant's save key, while prices and
 * display values come from the variant's level configs. An upgrade therefore writes the saved
 * level first and then refreshes the matching towers.
 */
#include "Scripts/UI/Upgrades/TowerUpgrade.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/UI/Upgrades/LevelRecords.h"

namespace Scripts::UI::Upgrades {

using Progression::GameProgression;
using TowerDefence::Towers::Tower;

int TowerUpgrade::Level() const {
  const Tower* tower = _towerVariant.Get();
  return tower && tower->SaveKey() ? GameProgression::GetLevel(*tower->SaveKey()) : 1;
}

int TowerUpgrade::LevelCount() const {
  const Tower* tower = _towerVariant.Get();
  return tower ? static_cast<int>(tower->Levels().size()) : 0;
}

bool TowerUpgrade::IsUnlocked() const {
  const Tower* tower = _towerVariant.Get();
  return tower && tower->SaveKey() && GameProgression::IsUnlocked(*tower->SaveKey());
}

Upgrade::PurchaseData TowerUpgrade::GetUpgradePurchaseData(engine::IObjectResolver&) {
  const Tower* tower = _towerVariant.Get();
  if (tower == nullptr || tower->SaveKey() == nullptr || tower->Levels().empty()) return {};
  // The price belongs to the config of the next level, so there is no separate cost list; an empty
  // Ref yields a default PurchaseData.
  const engine::Ref<TowerDefence::Towers::TowerConfig> next = GameProgression::GetNextLevelConfig(*tower->SaveKey(), tower->Levels());
  return next ? next->PurchaseData() : PurchaseData{};
}

// With no variant set, Level is 1 and LevelCount 0, so the item counts as being at its maximum.
bool TowerUpgrade::IsMaxLevel(engine::IObjectResolver&) { return Level() >= LevelCount(); }

void TowerUpgrade::PurchaseBehaviour(engine::IObjectResolver& resolver) {
  const Tower* tower = _towerVariant.Get();
  const Buildings::Nodes::UnlockBuildingType unlockType = resolver.Resolve<Core::GameSettings>().TowerUnlockType();
  // Checked before anything changes: an unsupported setting throws with no tower unlocked and
  // nothing saved, even when no variant is set.
  if (unlockType != Buildings::Nodes::UnlockBuildingType::Trigger && unlockType != Buildings::Nodes::UnlockBuildingType::Building)
    throw engine::ArgumentOutOfRangeException("TowerUnlockType");
  if (tower == nullptr || tower->SaveKey() == nullptr) return;
  resolver.Resolve<Buildings::BuildingsContainer>().UnlockTowers(*tower, unlockType);
  GameProgression::SetUnlocked(*tower->SaveKey());
}

void TowerUpgrade::PerformUpgradeBehaviour(engine::IObjectResolver& resolver) {
  const Tower* variant = _towerVariant.Get();
  if (variant == nullptr || variant->SaveKey() == nullptr || LevelCount() == 0) return;
  const Progression::SaveKey& key = *variant->SaveKey();
  // Level 3 of 5 becomes 4, and 5 stays 5. The LevelCount check above is required, because
  // std::clamp is undefined when its upper bound is below the lower one. The level is stored
  // before the loop since UpdateLevel is not passed one.
  GameProgression::SetLevel(key, std::clamp(Level() + 1, 1, LevelCount()));
  for (Tower* tower : resolver.Resolve<Buildings::BuildingsContainer>().AllTowers()) {
    // Keys are compared by value, so a tower holding a different SaveKey object with an equal key
    // is refreshed too. Towers inactive in the hierarchy are passed over.
    if (!tower->gameObject()->activeInHierarchy() || tower->SaveKey() == nullptr || tower->SaveKey()->Key() != key.Key())
      continue;
    tower->UpdateLevel();
    Animations::AnimationShortCuts::PopEffect(tower->transform(), tower->RegularScale(), 1.1f, 0.1f, true, 2,
                                              engine::Ease::InOutCirc);
  }
}

void TowerUpgrade::SetUpgradeInfos(engine::IObjectResolver& resolver) {
  const Tower* tower = _towerVariant.Get();
  if (tower == nullptr) return;
  const int level = Level();
  const auto* current = LevelRecord(tower->Levels(), level);
  const auto* next = LevelRecord(tower->Levels(), std::min(level + 1, LevelCount()));
  // The next pointer is non-null whenever current is, as both come from the same list, but the Ref
  // stored in either entry may still be empty.
  if (current == nullptr || !current->Get() || !next->Get()) return;
  const auto& now = (*current)->FakeUpgradeTowerValues();
  const auto& then = (*next)->FakeUpgradeTowerValues();
  const Core::FakeUpgradeMaxValues& max = resolver.Resolve<Core::GameSettings>().FakeUpgradeMaxValues();
  AddInfo(*this, "Damage", now.FakeDamage(), then.FakeDamage(), max.FakeMaxTowerDamage());
  AddInfo(*this, "Speed", now.FakeSpeed(), then.FakeSpeed(), max.FakeMaxTowerSpeed());
  AddInfo(*this, "Range", now.FakeRange(), then.FakeRange(), max.FakeMaxTowerRange());
}

std::string TowerUpgrade::GetAnalyticsMessageOnUpgrade(engine::IObjectResolver&) const {
  // Reports the level saved at the moment of the call, which after PerformUpgradeBehaviour is the
  // new one.
  return "Tower Upgraded: Level " + std::to_string(Level());
}

}  // namespace Scripts::UI::Upgrades
