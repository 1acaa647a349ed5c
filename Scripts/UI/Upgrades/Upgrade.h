#pragma once
// A shop item: a weapon, a tower variant, a worker, the hero's stack or speed. It is first bought (or
// owned from the start) and then levelled up; the shop window charges the price, the item only acts.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Rendering/Sprite.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"
#include "Scripts/UI/Upgrades/UpgradeInfo.h"

namespace Scripts::UI::Upgrades {

class Upgrade : public engine::Asset {
 public:
  using PurchaseData = TowerDefence::Triggers::Data::PurchaseData;
  static constexpr size_t Capacity = 4;

  ~Upgrade() override = 0;

  engine::Sprite* Icon() const { return _icon.Get(); }
  engine::Sprite* UpgradeNotPurchasedIcon() const { return _upgradeNotPurchasedIcon.Get(); }
  engine::Sprite* UpgradeLockedIcon() const { return _upgradeLockedIcon.Get(); }
  bool PurchasedByDefault() const { return _purchasedByDefault; }
  // The price of the first purchase.
  const PurchaseData& GetPurchaseData() const { return _purchaseData; }
  bool Purchased() const { return _purchasedByDefault || IsPurchased(); }

  virtual void OnSelect(engine::IObjectResolver&) {}
  virtual void OnUnselect(engine::IObjectResolver&) {}
  virtual bool IsUnlocked() const { return true; }
  // The price of the next level; empty when there is none (the item then counts as at its last level).
  virtual PurchaseData GetUpgradePurchaseData(engine::IObjectResolver& resolver) = 0;
  virtual bool IsMaxLevel(engine::IObjectResolver& resolver) = 0;
  virtual bool IsPurchased() const = 0;
  // False when a level-up would act on nothing (a worker item without its worker); the window then
  // offers no level-up and charges nothing.
  virtual bool CanPerformUpgrade(engine::IObjectResolver&) { return true; }

  // Empties the info list, lets the kind fill it, and returns it.
  const std::vector<UpgradeInfo>& GetUpgradeInfos(engine::IObjectResolver& resolver);
  void AddUpgradeInfo(UpgradeInfo info) { _upgradeInfos.push_back(std::move(info)); }

  // The first purchase: its analytics text (also when empty), then the event.
  void Purchase(engine::IObjectResolver& resolver);
  // A level-up; the text is taken before the step, so a level in it is the level before.
  void PerformUpgrade(engine::IObjectResolver& resolver);

  engine::Event<> PurchasePerformed;
  engine::Event<> UpgradePerformed;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_icon", _icon);
    v("_upgradeNotPurchasedIcon", _upgradeNotPurchasedIcon);
    v("_upgradeLockedIcon", _upgradeLockedIcon);
    v("_purchasedByDefault", _purchasedByDefault);
    v("_purchaseData", _purchaseData);
  }

 protected:
  virtual void PurchaseBehaviour(engine::IObjectResolver&) {}
  virtual void PerformUpgradeBehaviour(engine::IObjectResolver& resolver) = 0;
  virtual void SetUpgradeInfos(engine::IObjectResolver& resolver) = 0;
  virtual std::string GetAnalyticsMessageOnPurchase() const = 0;
  virtual std::string GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const = 0;

  // The price of reaching level min(level + 1, levels) from a list whose entry i is the price of
  // level i + 2; null when the list has no such entry (one level only, a short list, a level below 1).
  static const PurchaseData* LevelPrice(const std::vector<PurchaseData>& costs, int level, int levels);
  // The load error of a price list too short for its levels; empty when it is long enough.
  static std::string CheckCosts(const std::vector<PurchaseData>& costs, int levels, const std::string& name);
  static void AddInfo(Upgrade& upgrade, const char* name, float current, float next, float max) {
    upgrade.AddUpgradeInfo({name, current, next - current, max});
  }

 private:
  engine::Ref<engine::Sprite> _icon;
  engine::Ref<engine::Sprite> _upgradeNotPurchasedIcon;
  engine::Ref<engine::Sprite> _upgradeLockedIcon;
  bool _purchasedByDefault = false;
  PurchaseData _purchaseData;
  std::vector<UpgradeInfo> _upgradeInfos;
};

inline Upgrade::~Upgrade() = default;

}  // namespace Scripts::UI::Upgrades
