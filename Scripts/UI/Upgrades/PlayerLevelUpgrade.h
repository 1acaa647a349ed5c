#pragma once
// The hero's carried-stack and speed items: always owned, levelled up for _upgradeCosts[i] = the price
// of reaching level i + 2; a level-up plays the hero's upgrade animation and effect.
#include <vector>

#include "Scripts/Core/Components/ParticleSystemExtended.h"
#include "Scripts/UI/Upgrades/Upgrade.h"

namespace Scripts::Units::Base::Configs {
class PlayerConfig;
}
namespace Scripts::Progression {
class PlayerData;
}

namespace Scripts::UI::Upgrades {

class PlayerLevelUpgrade : public Upgrade {
 public:
  ~PlayerLevelUpgrade() override = 0;

  PurchaseData GetUpgradePurchaseData(engine::IObjectResolver& resolver) override;
  // Also at the last level when the price list has no entry for the next one.
  bool IsMaxLevel(engine::IObjectResolver& resolver) override;
  bool IsPurchased() const override { return true; }

  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    Upgrade::Fields(v);
    v("_playerConfig", _playerConfig);
    v("_upgradeEffect", _upgradeEffect);
    v("_upgradeCosts", _upgradeCosts);
  }

 protected:
  virtual int Level(const Progression::PlayerData& data) const = 0;
  virtual int MaxLevel(const Progression::PlayerData& data) const = 0;
  // The level count of the config, for the load check.
  virtual int ConfigLevels(const Units::Base::Configs::PlayerConfig& config) const = 0;
  virtual void UpLevel(Progression::PlayerData& data) = 0;

  void PerformUpgradeBehaviour(engine::IObjectResolver& resolver) override;
  std::string GetAnalyticsMessageOnPurchase() const override { return {}; }
  int Level(engine::IObjectResolver& resolver) const;
  Units::Base::Configs::PlayerConfig* Config() const { return _playerConfig.Get(); }

 private:
  engine::Ref<Units::Base::Configs::PlayerConfig> _playerConfig;
  Core::Components::ParticleSystemExtended _upgradeEffect;
  std::vector<PurchaseData> _upgradeCosts;
};

inline PlayerLevelUpgrade::~PlayerLevelUpgrade() = default;

class PlayerInventoryUpgrade : public PlayerLevelUpgrade {
 protected:
  int Level(const Progression::PlayerData& data) const override;
  int MaxLevel(const Progression::PlayerData& data) const override;
  int ConfigLevels(const Units::Base::Configs::PlayerConfig& config) const override;
  void UpLevel(Progression::PlayerData& data) override;
  void SetUpgradeInfos(engine::IObjectResolver& resolver) override;
  std::string GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const override;
};

class PlayerSpeedShopUpgrade : public PlayerLevelUpgrade {
 protected:
  int Level(const Progression::PlayerData& data) const override;
  int MaxLevel(const Progression::PlayerData& data) const override;
  int ConfigLevels(const Units::Base::Configs::PlayerConfig& config) const override;
  void UpLevel(Progression::PlayerData& data) override;
  void SetUpgradeInfos(engine::IObjectResolver& resolver) override;
  std::string GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const override;
};

}  // namespace Scripts::UI::Upgrades
