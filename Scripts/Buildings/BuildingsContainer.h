#pragma once
// The scene's registry of buildings, in editor order. At load it injects every building (which
// restores its stored state) and asks the unlock rule of each one not yet built once; it answers the
// typed lists, and throws the level states' switches over all buildings and zones at once.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingNode.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Buildings::Warehouses {
class Warehouse;
}
namespace Scripts::Buildings::Mines {
class Mine;
}
namespace Scripts::TowerDefence::Towers {
class Tower;
}
namespace Scripts::Buildings::Shops {
class Armory;
class PlayerUpgradeBuilding;
class TowerUpgradeBuilding;
}
namespace Scripts::Levels {
class Game;
}
namespace Scripts::Core::Services::AnalyticsService::Interfaces {
class IAnalyticsService;
}

namespace Scripts::Buildings {

class BuildingsContainer : public engine::Behaviour {
 public:
  using IAnalyticsService = Core::Services::AnalyticsService::Interfaces::IAnalyticsService;

  // Injects and restores every building, then gives each one not yet built one pass of its rule
  // (at once, without camera or analytics).
  void Construct(engine::IObjectResolver& resolver, IAnalyticsService& analyticsService);

  // The live buildings of the editor list, in its order, and the typed lists among them (built or not).
  std::vector<Base::Building*> AllBuildings() const;
  std::vector<Warehouses::Warehouse*> AllWarehouses() const;
  std::vector<Mines::Mine*> AllMines() const;
  std::vector<TowerDefence::Towers::Tower*> AllTowers() const;
  std::vector<Shops::PlayerUpgradeBuilding*> AllPlayerUpgradeBuildings() const;
  std::vector<Shops::TowerUpgradeBuilding*> AllTowerUpgradeBuildings() const;
  std::vector<Shops::Armory*> AllArmories() const;
  // The first warehouse that stores the type; none when no warehouse does.
  Warehouses::Warehouse* GetWarehouse(Money::ResourceType resourceType) const;

  // Building: builds it (Building.TryUnlockBuilding); Trigger: unlocks and shows its zone. Any other
  // value raises ArgumentOutOfRangeException("unlockType").
  bool TryUnlockBuilding(const Nodes::UnlockBuildingData& data, Nodes::UnlockBuildingType unlockType);
  // False for a zone that is gone or already unlocked; otherwise stores "_Unlocked" and shows the
  // zone (at once or with the 0.4 s scale-in) when it is hidden and autoEnable is set.
  bool TryUnlockTrigger(TowerDefence::Triggers::PurchaseTrigger* zone, bool enableImmediate, bool autoEnable);

  // EnableBuilding / DisableBuilding of every building whose object is active in the scene.
  void EnableAllBuildings();
  void DisableAllBuildings();
  // Shows every unlocked zone that is hidden and not being demonstrated.
  void EnableAllPurchaseTriggers();
  // Hides every zone that is not being demonstrated, whatever its state.
  void DisableAllPurchaseTriggers();

  // Asks the unlock rule of every building not yet built whether it opens now; each success re-scans
  // from the start, so that what it makes available opens too, then queues the building's camera
  // demonstration (so those it opened are shown first) and reports a built one.
  void CheckBuildingNodes(bool enableImmediate, bool autoEnable);
  // Queues the camera demonstration of a building just built or of its zone just opened; the target
  // stays hidden until the camera arrives, then scales in and pops.
  void ShowBuilding(Base::Building& building);
  // The tower shop: every listed tower of the template's key has its zone unlocked; with Building, a
  // tower marked TowerToUnlock is built outright, any other only has its zone opened and shown.
  void UnlockTowers(const TowerDefence::Towers::Tower& towerTemplate, Nodes::UnlockBuildingType unlockType);
  // The level is idle: queued demonstrations run their delay down only then.
  bool CanHandleDelay();

  template <class V>
  void Fields(V& v) {
    v("_buildings", _buildings);
  }

 private:
  template <class T>
  std::vector<T*> AllOf() const;

  void CheckForTriggerUnlocked(TowerDefence::Triggers::PurchaseTrigger* zone);

  std::vector<engine::Ref<Base::Building>> _buildings;
  // Plain objects of the game scope, which outlives the container.
  IAnalyticsService* _analyticsService = nullptr;
  engine::IObjectResolver* _objectResolver = nullptr;
  Levels::Game* _game = nullptr;
};

}  // namespace Scripts::Buildings
