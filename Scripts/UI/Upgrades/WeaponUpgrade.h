#pragma once
// A weapon of the armory: unlocked once the weapons it needs are bought, then bought and levelled up.
// Selecting a bought one puts it in the hero's hands as a preview and makes it the selected weapon.
#include <vector>

#include "Scripts/Core/Components/ParticleSystemExtended.h"
#include "Scripts/UI/Upgrades/Upgrade.h"

namespace Scripts::Weapons {
class Weapon;
}

namespace Scripts::UI::Upgrades {

class WeaponUpgrade : public Upgrade {
 public:
  Weapons::Weapon* Weapon() const { return _weapon.Get(); }

  void OnSelect(engine::IObjectResolver& resolver) override;
  void OnUnselect(engine::IObjectResolver& resolver) override;
  bool IsUnlocked() const override;
  PurchaseData GetUpgradePurchaseData(engine::IObjectResolver& resolver) override;
  bool IsMaxLevel(engine::IObjectResolver& resolver) override;
  bool IsPurchased() const override;

  template <class V>
  void Fields(V& v) {
    Upgrade::Fields(v);
    v("_weapon", _weapon);
    v("_purchaseEffect", _purchaseEffect);
    v("_upgradeEffect", _upgradeEffect);
    v("_requiredWeaponsToUnlock", _requiredWeaponsToUnlock);
  }

 protected:
  void PurchaseBehaviour(engine::IObjectResolver& resolver) override;
  void PerformUpgradeBehaviour(engine::IObjectResolver& resolver) override;
  void SetUpgradeInfos(engine::IObjectResolver& resolver) override;
  std::string GetAnalyticsMessageOnPurchase() const override;
  std::string GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const override;

 private:
  int Level() const;
  int LevelCount() const;
  void PlayEffect(engine::IObjectResolver& resolver, const Core::Components::ParticleSystemExtended& effect) const;

  engine::Ref<Weapons::Weapon> _weapon;
  Core::Components::ParticleSystemExtended _purchaseEffect;
  Core::Components::ParticleSystemExtended _upgradeEffect;
  std::vector<engine::Ref<Weapons::Weapon>> _requiredWeaponsToUnlock;
};

}  // namespace Scripts::UI::Upgrades
