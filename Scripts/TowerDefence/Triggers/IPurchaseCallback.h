#pragma once
// What a pay-in zone's purchase does: components on the zone's own object, told whether the purchase
// was already made when the zone is restored, and told when a new one completes.
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"

namespace Scripts::TowerDefence::Triggers {

class PurchaseTrigger;

class IPurchaseCallback {
 public:
  virtual ~IPurchaseCallback() = default;

  virtual PurchaseTrigger* GetPurchaseTrigger() const = 0;
  virtual void SetPurchaseTrigger(PurchaseTrigger* trigger) = 0;
  virtual engine::IObjectResolver* GetObjectResolver() const = 0;
  virtual void SetObjectResolver(engine::IObjectResolver* resolver) = 0;

  virtual void OnWasPurchased() {}
  virtual void OnWasNotPurchased() {}
  // The completing packet has landed and the purchased flag is stored.
  virtual void OnPurchasingCompleted() {}
  // False when completing would do nothing (a level already at its last); the zone then takes no
  // payment and hides, rather than taking the price for nothing.
  virtual bool CanComplete() const { return true; }
};

// The two properties every callback keeps.
class PurchaseCallbackBase : public IPurchaseCallback {
 public:
  PurchaseTrigger* GetPurchaseTrigger() const override;
  void SetPurchaseTrigger(PurchaseTrigger* trigger) override;
  engine::IObjectResolver* GetObjectResolver() const override { return _objectResolver; }
  void SetObjectResolver(engine::IObjectResolver* resolver) override { _objectResolver = resolver; }

 private:
  engine::Ref<PurchaseTrigger> _purchaseTrigger;
  // The game scope's container, which outlives the scene's zones.
  engine::IObjectResolver* _objectResolver = nullptr;
};

}  // namespace Scripts::TowerDefence::Triggers
