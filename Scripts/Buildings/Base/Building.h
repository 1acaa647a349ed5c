#pragma once
// Base of every structure of the level, bought through its own pay-in zone. At load it restores one
// of three states from the zone key's flags: built (zone gone, Initialize run), only its zone unlocked
// (the building hidden, the zone shown), or locked (both hidden). Built is final.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Buildings/Base/BuildingView.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingNode.h"
#include "Scripts/Progression/ISaveable.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"

namespace Scripts::Progression {
class SaveSystem;
}

namespace Scripts::Buildings::Base {

class Building : public engine::Behaviour, public Progression::ISaveable {
 public:
  ~Building() override = 0;

  Nodes::UnlockBuildingNode* Node() const { return _node.Get(); }
  engine::Transform* DemonstrationPoint() const { return _demonstrationPoint.Get(); }
  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }
  TowerDefence::Triggers::PurchaseTrigger* PurchaseTrigger() const { return _purchaseTrigger.Get(); }
  // The local scale as placed, taken at injection.
  const engine::Vector3& RegularScale() const { return _regularScale; }
  // Built: restored as built at load or bought in this run.
  bool IsUnlockedAndPurchased() const { return _isUnlockedAndPurchased; }
  void SetIsUnlockedAndPurchased(bool value) { _isUnlockedAndPurchased = value; }
  // Its zone has been destroyed because the building is built.
  bool TriggerDisposed() const { return _triggerDisposed; }
  // None before injection.
  engine::IObjectResolver* ObjectResolver() const { return _objectResolver; }

  // The injection method: keeps the resolver, registers with the save system, takes the regular
  // scale, drops the preview when asked to, then restores the stored state (CheckForUnlocked).
  void Construct(engine::IObjectResolver& resolver);
  // Reads the zone key's "_Unlocked" and "_IsPurchased" together; a building without a zone or zone
  // key counts as locked.
  void CheckForUnlocked();
  // Builds it now: stores the flags, shows it (at once or with the 0.4 s scale-in) when autoEnable,
  // destroys the zone and runs Initialize. False when it was already built.
  bool TryUnlockBuilding(bool enableImmediate, bool autoEnable);
  void DisposeTrigger();

  // Runs once, when the building is built or restored as built.
  virtual void Initialize() = 0;
  // The level states switch a built building's work off during tower defence and sieges.
  virtual void EnableBuilding() {}
  virtual void DisableBuilding() {}
  void SaveData() override {}

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("_node", _node);
    v("_demonstrationPoint", _demonstrationPoint);
    v("_saveKey", _saveKey);
    v("_purchaseTrigger", _purchaseTrigger);
    v("_disposePreview", _disposePreview);
    v("_buildingPreview", _buildingPreview);
  }

 protected:
  virtual void OnDestroyed() {}

 private:
  engine::Ref<Nodes::UnlockBuildingNode> _node;
  engine::Ref<engine::Transform> _demonstrationPoint;
  engine::Ref<Progression::SaveKey> _saveKey;
  engine::Ref<TowerDefence::Triggers::PurchaseTrigger> _purchaseTrigger;
  bool _disposePreview = false;
  engine::Ref<BuildingView> _buildingPreview;

  engine::Vector3 _regularScale = engine::Vector3::one;
  bool _isUnlockedAndPurchased = false;
  bool _triggerDisposed = false;
  engine::Ref<Progression::SaveSystem> _saveSystem;
  // The game scope's container, which outlives the scene's buildings.
  engine::IObjectResolver* _objectResolver = nullptr;
};

inline Building::~Building() = default;

}  // namespace Scripts::Buildings::Base
