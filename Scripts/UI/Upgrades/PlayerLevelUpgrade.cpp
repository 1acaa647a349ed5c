/*
 * Levels up the hero's inventory and speed through one shared base. The base resolves PlayerUnit,
 * takes its PlayerData and handles prices, the maximum check and the upgrade effects; the two
 * subclasses supply which level is read, raised and counted. Nothing here caches a level, so each
 * answer reflects the hero's data at the time of the call. The display bars come from a separate
 * list in the player config.
 */
#include "Scripts/UI/Upgrades/PlayerLevelUpgrade.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/UI/Upgrades/LevelRecords.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::UI::Upgrades {

using Progression::PlayerData;


// Fetches the hero's data and forwards to the virtual overload, so the subclass decides which
// level is meant.
int PlayerLevelUpgrade::Level(engine::IObjectResolver& resolver) const {
  return Level(resolver.Resolve<Units::Player::PlayerUnit>().PlayerData());
}

Upgrade::PurchaseData PlayerLevelUpgrade::GetUpgradePurchaseData(engine::IObjectResolver& resolver) {
  const PlayerData& data = resolver.Resolve<Units::Player::PlayerUnit>().PlayerData();
  const PurchaseData* price = LevelPrice(_upgradeCosts, Level(data), MaxLevel(data));
  return price ? *price : PurchaseData{};
}

bool PlayerLevelUpgrade::IsMaxLevel(engine::IObjectResolver& resolver) {
  const PlayerData& data = resolver.Resolve<Units::Player::PlayerUnit>().PlayerData();
  // The second test catches levels below the maximum for which GetUpgradePurchaseData has only a
  // default PurchaseData to return.
  return Level(data) >= MaxLevel(data) || LevelPrice(_upgradeCosts, Level(data), MaxLevel(data)) == nullptr;
}

std::string PlayerLevelUpgrade::Validate() const {
  const Units::Base::Configs::PlayerConfig* config = _playerConfig.Get();
  // There is no resolver here to reach the hero's data, so the level count comes from the config;
  // without a config the result is an empty string.
  return config ? CheckCosts(_upgradeCosts, ConfigLevels(*config), name()) : std::string();
}

void PlayerLevelUpgrade::PerformUpgradeBehaviour(engine::IObjectResolver& resolver) {
  Units::Player::PlayerUnit& hero = resolver.Resolve<Units::Player::PlayerUnit>();
  // The level goes up whether or not the hero has an animator; only the animation depends on one.
  UpLevel(hero.PlayerData());
  if (Units::Player::PlayerAnimator* animator = hero.PlayerAnimator()) animator->UpgradeAnimation();
  Core::Extensions::ParticleSystemExtensions::Play(_upgradeEffect, hero.transform()->position(), engine::Quaternion::identity);
}

namespace {

// The hero's display records at his level and the next, with the settings' bar maxima.
struct PlayerRecords {
  // Null exactly when the other is null: with no config or an empty list.
  const Weapons::Data::FakeUpgradePlayerValues* now = nullptr;
  const Weapons::Data::FakeUpgradePlayerValues* then = nullptr;
};

PlayerRecords RecordsOf(const Units::Base::Configs::PlayerConfig* config, int level, int levels) {
  if (config == nullptr) return {};
  const auto& list = config->FakeUpgradePlayerValuesList();
  // Level 2 of 5 gives the entries at index 1 and 2, while level 5 gives index 4 twice. A display
  // list shorter than the level range holds at its end: with three entries, level 4 yields the
  // third for both.
  return {LevelRecord(list, level), LevelRecord(list, std::min(level + 1, levels))};
}

}  // namespace

int PlayerInventoryUpgrade::Level(const PlayerData& data) const { return data.CurrentInventoryLevel(); }
int PlayerInventoryUpgrade::MaxLevel(const PlayerData& data) const { return data.GetMaxInventoryLevel(); }
int PlayerInventoryUpgrade::ConfigLevels(const Units::Base::Configs::PlayerConfig& config) const {
  // Counts the real inventory levels, not the display list that SetUpgradeInfos reads, so the two
  // lists can differ in length.
  return static_cast<int>(config.IdlerInventoryLevels().size());
}
void PlayerInventoryUpgrade::UpLevel(PlayerData& data) { data.UpInventoryLevel(); }

void PlayerInventoryUpgrade::SetUpgradeInfos(engine::IObjectResolver& resolver) {
  const PlayerData& data = resolver.Resolve<Units::Player::PlayerUnit>().PlayerData();
  const PlayerRecords records = RecordsOf(Config(), Level(data), MaxLevel(data));
  // Testing one record is enough, since RecordsOf fills both or neither.
  if (records.now == nullptr) return;
  const Core::FakeUpgradeMaxValues& max = resolver.Resolve<Core::GameSettings>().FakeUpgradeMaxValues();
  AddInfo(*this, "Capacity", static_cast<float>(records.now->FakeInventoryCapacity()),
          static_cast<float>(records.then->FakeInventoryCapacity()), static_cast<float>(max.FakePlayerMaxInventoryCapacity()));
}

std::string PlayerInventoryUpgrade::GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const {
  // Qualified because the Level override in this class hides the base overload that takes a
  // resolver.
  return "Player Stack Upgraded: Level " + std::to_string(PlayerLevelUpgrade::Level(resolver));
}

int PlayerSpeedShopUpgrade::Level(const PlayerData& data) const { return data.CurrentSpeedLevel(); }
int PlayerSpeedShopUpgrade::MaxLevel(const PlayerData& data) const { return data.GetMaxSpeedLevel(); }
int PlayerSpeedShopUpgrade::ConfigLevels(const Units::Base::Configs::PlayerConfig& config) const {
  return static_cast<int>(config.SpeedLevels().size());
}
// The only step of a speed upgrade that differs from an inventory one; PerformUpgradeBehaviour in
// the base calls it and then plays the effects.
void PlayerSpeedShopUpgrade::UpLevel(PlayerData& data) { data.UpSpeedLevel(); }

void PlayerSpeedShopUpgrade::SetUpgradeInfos(engine::IObjectResolver& resolver) {
  const PlayerData& data = resolver.Resolve<Units::Player::PlayerUnit>().PlayerData();
  const PlayerRecords records = RecordsOf(Config(), Level(data), MaxLevel(data));
  if (records.now == nullptr) return;
  const Core::FakeUpgradeMaxValues& max = resolver.Resolve<Core::GameSettings>().FakeUpgradeMaxValues();
  // The current and next speeds share one maximum from the settings, so both are measured on the
  // same scale.
  AddInfo(*this, "Speed", records.now->FakeSpeed(), records.then->FakeSpeed(), max.FakePlayerMaxSpeed());
}

std::string PlayerSpeedShopUpgrade::GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const {
  return "Player Speed Upgraded: Level " + std::to_string(PlayerLevelUpgrade::Level(resolver));
}

}  // namespace Scripts::UI::Upgrades
