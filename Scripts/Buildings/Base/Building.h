#pragma once
// Base of every structure of the level, bought through its own pay-in zone.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"

namespace Scripts::Buildings::Base {

class Building : public engine::Behaviour {
 public:
  ~Building() override = 0;

  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }
  TowerDefence::Triggers::PurchaseTrigger* PurchaseTrigger() const { return _purchaseTrigger.Get(); }
  // Built: restored as built at load or bought in this run. Set by the unlock graph once it exists.
  bool IsUnlockedAndPurchased() const { return _isUnlockedAndPurchased; }
  void SetIsUnlockedAndPurchased(bool value) { _isUnlockedAndPurchased = value; }
  // The injection method: keeps the scope's resolver, which kinds use in Initialize.
  void Construct(engine::IObjectResolver& resolver) { _objectResolver = &resolver; }
  // None before injection.
  engine::IObjectResolver* ObjectResolver() const { return _objectResolver; }

  // Runs once, when the building is built or restored as built.
  virtual void Initialize() = 0;
  // The level states switch a built building's work off during tower defence and sieges.
  virtual void EnableBuilding() {}
  virtual void DisableBuilding() {}

  template <class V>
  void Fields(V& v) {
    v("_saveKey", _saveKey);
    v("_purchaseTrigger", _purchaseTrigger);
  }

 private:
  engine::Ref<Progression::SaveKey> _saveKey;
  engine::Ref<TowerDefence::Triggers::PurchaseTrigger> _purchaseTrigger;
  bool _isUnlockedAndPurchased = false;
  // The game scope's container, which outlives the scene's buildings.
  engine::IObjectResolver* _objectResolver = nullptr;
};

inline Building::~Building() = default;

}  // namespace Scripts::Buildings::Base
