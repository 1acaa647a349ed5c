#pragma once
// The scene's registry of buildings, in editor order, and the switches the level states throw over
// all of them at once.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Base/Building.h"

namespace Scripts::Buildings::Warehouses {
class Warehouse;
}

namespace Scripts::Buildings {

class BuildingsContainer : public engine::Behaviour {
 public:
  // The live buildings of the editor list, in its order.
  std::vector<Base::Building*> AllBuildings() const;
  // The warehouses among them, built or not, in the same order.
  std::vector<Warehouses::Warehouse*> AllWarehouses() const;

  // EnableBuilding / DisableBuilding of every building whose object is active in the scene.
  void EnableAllBuildings();
  void DisableAllBuildings();
  // Shows every unlocked zone that is hidden and not being demonstrated.
  void EnableAllPurchaseTriggers();
  // Hides every zone that is not being demonstrated, whatever its state.
  void DisableAllPurchaseTriggers();

  // Asks the unlock rule of every building not yet built whether it opens now. The rules arrive with
  // the unlock graph; a building without one stays as it is.
  void CheckBuildingNodes(bool enableImmediate, bool autoEnable);

  template <class V>
  void Fields(V& v) {
    v("_buildings", _buildings);
  }

 private:
  std::vector<engine::Ref<Base::Building>> _buildings;
};

}  // namespace Scripts::Buildings
