#pragma once
// The ground pad in front of something that can be bought. While the hero stands still in it and the
// level is idle it takes the price, in the fixed step, out of his carried items first and then out of
// his wallets (crystals and warehouse stock), packet by packet on the shared item pacing; each packet
// flies to the pad. The remaining cost is a saved record; when the completing packet lands the
// purchased flag is stored, the IPurchaseCallback components on the object run, Purchased is raised
// and every saveable is written in the same store transaction, so no kill splits the purchase from
// its payment.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Money/IResourceHolder.h"
#include "Scripts/Progression/ISaveable.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/TowerDefence/Triggers/Base/ItemCooldown.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"
#include "Scripts/TowerDefence/Triggers/IPurchaseCallback.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"
#include "Scripts/UI/UiResourceCostDisplay.h"

namespace Scripts::Idler {
class IdlerItem;
}
namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}
namespace Scripts::Levels {
class Game;
}
namespace Scripts::Progression {
class SaveSystem;
}

namespace Scripts::TowerDefence::Triggers {

class PurchaseTrigger : public PlayerIdleTrigger, public Progression::ISaveable {
 public:
  static constexpr float kDefaultFixedStep = 0.02f;

  // Key of the stored purchased flag and remaining cost.
  Progression::SaveKey* SaveKey() const { return _purchaseKey.Get(); }
  // The remaining cost once initialised (the editor cost before).
  const Data::PurchaseData& PurchaseData() const { return _purchaseData; }
  engine::IObjectResolver* ObjectResolver() const { return _objectResolver; }
  bool Initialized() const { return _initialized; }
  bool InCooldown() const { return _cooldown.InCooldown(); }
  const Base::ItemCooldown& ItemCooldown() const { return _cooldown; }

  // Set while a camera demonstration reveals the zone; the level states leave it alone meanwhile.
  bool InDemonstration() const { return _inDemonstration; }
  void SetInDemonstration(bool value) { _inDemonstration = value; }

  // Once, from the owning building's injection: services, callbacks, detached from its parent, the
  // stored remaining cost.
  void Initialize(engine::IObjectResolver& resolver);
  void FixedUpdate() override;
  void OnDestroy() override;

  // The stored flag, or every row paid (an empty cost counts as paid).
  bool WasPurchased();
  // Restored or unlocked: callbacks told the state; labels refreshed when unpaid. A cost paid off
  // without the flag (the run ended during the last flight) completes now.
  void CheckForPurchased();
  void SetupDisplayActive();
  void UpdateDisplay();
  bool TryGetCostDisplay(Money::ResourceType type, ::Scripts::UI::UiResourceCostDisplay*& display) const;

  // The zone closes unbought (its building was built another way): what was paid in so far goes back
  // into the hero's wallets and the cost starts over.
  void RefundPartialPayment();

  void SaveData() override;

  engine::Event<> Purchased;

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_purchaseKey", _purchaseKey);
    v("_spendAmountPerTime", _spendAmountPerTime);
    v("_spendAmountPerTimeMax", _spendAmountPerTimeMax);
    v("_purchaseData", _purchaseData);
    v("_resourceFlyPoint", _resourceFlyPoint);
    v("_triggerView", _triggerView);
    v("_resourceCostDisplays", _resourceCostDisplays);
    v("_spendItemLerpDuration", _spendItemLerpDuration);
    v("_spendItemCooldown", _spendItemCooldown);
    v("_cooldownToPay", _cooldownToPay);
  }

 protected:
  void OnPlayerEnter(HeroUnit& hero) override;
  void OnPlayerFarAway(HeroUnit& hero) override;

 private:
  struct PassResult {
    bool paid = false;
    bool keepRamp = false;
  };
  void ResetTrigger();
  void LoadData();
  bool AllPaid() const;
  bool CallbacksCanComplete() const;
  PassResult Pay(Money::IResourceHolder& holder, bool carried, HeroUnit& hero);
  bool PayPacket(Data::ResourceData& row, Money::IResourceHolder& holder, bool carried, HeroUnit& hero);
  void FlyItem(Idler::IdlerItem* item, HeroUnit& hero, bool completing);
  void Land(bool completing);
  void Complete();
  bool WasPurchasedFlagStored() const;
  void PopView(float scaleFactor, float duration);
  std::vector<IPurchaseCallback*> Callbacks() const;

  engine::Ref<Progression::SaveKey> _purchaseKey;
  int _spendAmountPerTime = 10;
  int _spendAmountPerTimeMax = 50;
  Data::PurchaseData _purchaseData;
  engine::Ref<engine::Transform> _resourceFlyPoint;
  engine::Ref<engine::Transform> _triggerView;
  std::vector<engine::Ref<::Scripts::UI::UiResourceCostDisplay>> _resourceCostDisplays;
  float _spendItemLerpDuration = 0.5f;
  engine::Vector2 _spendItemCooldown{0.3f, 0.1f};
  float _cooldownToPay = 0.1f;

  // The cost as placed, for refunds.
  Data::PurchaseData _fullCost;
  std::vector<Money::ResourceType> _spentResources;
  std::vector<engine::Ref<IPurchaseCallback>> _callbacks;
  // Plain objects and the save system of the scopes above, which outlive the zone.
  engine::IObjectResolver* _objectResolver = nullptr;
  const Core::GameSettings* _gameSettings = nullptr;
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  Levels::Game* _game = nullptr;
  engine::Ref<Progression::SaveSystem> _saveSystem;
  engine::Vector3 _regularTriggerViewScale = engine::Vector3::one;
  bool _purchased = false;
  bool _completed = false;
  bool _refused = false;
  bool _initialized = false;
  bool _reportedUninitialized = false;
  bool _inDemonstration = false;
  float _elapsedTimeForPay = 0;
  Base::ItemCooldown _cooldown;
};

}  // namespace Scripts::TowerDefence::Triggers
