/*
 * Connects a shop item to saved progress and to the worker in the level. The template minion's
 * config leads to both: its save key gives the level and the unlocked and purchased states, and
 * its resource type finds or creates the worker in MinionsContainer. Without a config or save key
 * the item reads as locked, not purchased and at level 1.
 */
#include "Scripts/UI/Upgrades/MinionUpgrade.h"

#include "Engine/Core/Transform.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/UI/Upgrades/LevelRecords.h"
#include "Scripts/Units/UnitAgent.h"

namespace Scripts::UI::Upgrades {

using Progression::GameProgression;

Minions::Minion_Config* MinionUpgrade::Config() const {
  const Minions::Minion* minion = _minion.Get();
  return minion ? minion->MinionConfig() : nullptr;
}

int MinionUpgrade::Level() const {
  const Minions::Minion_Config* config = Config();
  return config && config->SaveKey() ? GameProgression::GetLevel(*config->SaveKey()) : 1;
}

// A missing config gives 0, which is below the fallback level of 1, so IsMaxLevel then answers
// true.
int MinionUpgrade::LevelCount() const {
  const Minions::Minion_Config* config = Config();
  return config ? static_cast<int>(config->Levels().size()) : 0;
}

bool MinionUpgrade::IsUnlocked() const {
  const Minions::Minion_Config* config = Config();
  return config && config->SaveKey() && GameProgression::IsUnlocked(*config->SaveKey());
}

bool MinionUpgrade::IsPurchased() const {
  const Minions::Minion_Config* config = Config();
  return config && config->SaveKey() && GameProgression::IsPurchased(*config->SaveKey());
}

Upgrade::PurchaseData MinionUpgrade::GetUpgradePurchaseData(engine::IObjectResolver&) {
  const PurchaseData* price = LevelPrice(_upgradeCosts, Level(), LevelCount());
  return price ? *price : PurchaseData{};
}

bool MinionUpgrade::IsMaxLevel(engine::IObjectResolver&) {
  // The price test also covers levels for which GetUpgradePurchaseData could return only a default
  // PurchaseData.
  return Level() >= LevelCount() || LevelPrice(_upgradeCosts, Level(), LevelCount()) == nullptr;
}

bool MinionUpgrade::CanPerformUpgrade(engine::IObjectResolver& resolver) {
  const Minions::Minion_Config* config = Config();
  Minions::Minion* minion = nullptr;
  return config && resolver.Resolve<Minions::MinionsContainer>().TryGetMinion(config->ResourceType(), minion);
}

std::string MinionUpgrade::Validate() const {
  return Config() ? CheckCosts(_upgradeCosts, LevelCount(), name()) : std::string();
}

void MinionUpgrade::PurchaseBehaviour(engine::IObjectResolver& resolver) {
  const Minions::Minion_Config* config = Config();
  if (config == nullptr || config->SaveKey() == nullptr) return;
  // Recorded before the worker is created, so the purchase stands even if InstantiateMinion
  // returns null.
  GameProgression::SetPurchased(*config->SaveKey());
  Minions::Minion* minion = resolver.Resolve<Minions::MinionsContainer>().InstantiateMinion(config->ResourceType());
  if (minion == nullptr) return;
  // The agent stays off while the worker scales in and is switched on when the animation
  // completes. The Ref is checked at that point because the worker may be gone by then.
  minion->Agent().DisableAgent();
  engine::Ref<Minions::Minion> walking(minion);
  Animations::AnimationShortCuts::EnableAnimation(minion->transform(), minion->RegularScale(), 0.4f).OnComplete([walking] {
    if (Minions::Minion* shown = walking.Get()) shown->Agent().EnableAgent();
  });
}

void MinionUpgrade::PerformUpgradeBehaviour(engine::IObjectResolver& resolver) {
  const Minions::Minion_Config* config = Config();
  Minions::Minion* minion = nullptr;
  // The worker raises its own level, so nothing changes when none with this resource is found.
  if (config && resolver.Resolve<Minions::MinionsContainer>().TryGetMinion(config->ResourceType(), minion))
    minion->UpLevel();
}

void MinionUpgrade::SetUpgradeInfos(engine::IObjectResolver& resolver) {
  const Minions::Minion_Config* config = Config();
  if (config == nullptr) return;
  const int level = Level();
  const auto* now = LevelRecord(config->FakeMinionLevelsList(), level);
  // At level 2 of 5 this picks the records of levels 2 and 3; at level 5 the min keeps both on
  // level 5, so the bars show no gain.
  const auto* then = LevelRecord(config->FakeMinionLevelsList(), std::min(level + 1, LevelCount()));
  // Both lookups use the same list and LevelRecord returns null only for an empty one, so this
  // check covers the next record too.
  if (now == nullptr) return;
  const Core::FakeUpgradeMaxValues& max = resolver.Resolve<Core::GameSettings>().FakeUpgradeMaxValues();
  AddInfo(*this, "Speed", now->FakeSpeed(), then->FakeSpeed(), max.FakeMinionMaxSpeed());
  AddInfo(*this, "Capacity", static_cast<float>(now->FakeCapacity()), static_cast<float>(then->FakeCapacity()),
          static_cast<float>(max.FakeMinionMaxCapacity()));
}

std::string MinionUpgrade::GetAnalyticsMessageOnPurchase() const {
  const Minions::Minion* minion = _minion.Get();
  return "Minion Purchased: " + (minion ? minion->name() : std::string());
}

std::string MinionUpgrade::GetAnalyticsMessageOnUpgrade(engine::IObjectResolver&) const {
  const Minions::Minion* minion = _minion.Get();
  // The level is read from saved progress as the message is built, so the number depends on
  // whether the call comes before or after the level is raised.
  return "Minion Upgraded: " + (minion ? minion->name() : std::string()) + " Level " + std::to_string(Level());
}

}  // namespace Scripts::UI::Upgrades
