#pragma once
// The scene's registry of built stock-holding buildings (warehouses and mines), in build order. It
// answers whether any stock is left and raises ResourcesRanOut when the last of it is gone, which
// loses a tower-defence level or a siege.
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Levels {
class Game;
}

namespace Scripts::Units::Enemies {
class UnitArrivalPoint;
}

namespace Scripts::Buildings {

class BuildingsContainer;

class ResourceContainers : public engine::Behaviour {
 public:
  void Construct(engine::IObjectResolver& resolver) { _resolver = &resolver; }
  // Resolves the game and the buildings; the game scope calls it once its container is built.
  void Init();

  std::vector<Base::ResourceContainer*> AllContainers() const;
  bool HasAnyContainer() const { return _hasAnyContainer; }

  // Appends the container and watches its stock; its stock must exist (it is initialised).
  void Register(Base::ResourceContainer* container);
  void Unregister(Base::ResourceContainer* container);

  // Some registered container holds stock above 0.
  bool HasAnyResourcesInContainers() const;
  // Stock above 0 somewhere; failing that, in tower defence or a siege, an enemy still carrying
  // stolen items counts (killing it gives them back). In the idle state, or before Init, it does not.
  bool HasAnyResources() const;
  // Raises ResourcesRanOut when HasAnyResources is false: on every stock change and when a thief escapes.
  void CheckForRanOut();
  // The container a thief at position should rob and its slot there: the nearest stocked warehouse of
  // the buildings (a free slot if it has one, else its nearest slot), or the nearest stocked mine
  // when there is no stocked warehouse or when the warehouse's slot is taken while the mine's is
  // free. Containers without slots are skipped. (none, none) when nothing qualifies or before Init.
  std::pair<Base::ResourceContainer*, Units::Enemies::UnitArrivalPoint*> GetClosestFilledContainer(
      const engine::Vector3& position) const;
  // Crystals always; another type when a registered container stores it.
  bool IsResourceUnlocked(Money::ResourceType resourceType) const;
  // Some warehouse of the buildings (built or not; one without stock yet counts as empty) holds stock
  // other than 0. False before Init.
  bool CheckForResourcesInWarehouses() const;

  engine::Event<> ResourcesRanOut;
  engine::Event<Base::ResourceContainer*> NewContainerRegistered;
  engine::Event<> ResourcesCountChanged;
  // Every stock change of a registered warehouse.
  engine::Event<> ResourcesCountInWarehousesChanged;

  void OnDestroy() override;

 private:
  struct Entry {
    engine::Ref<Base::ResourceContainer> container;
    engine::ScopedConnection stockChanged;
    engine::ScopedConnection warehouseStockChanged;
  };

  void HandleResourceContainerValue(float value);
  void HandleWarehouseValue(float value);

  // Only during set-up: the container outlives this component's injection but not the scene.
  engine::IObjectResolver* _resolver = nullptr;
  Levels::Game* _game = nullptr;
  engine::Ref<BuildingsContainer> _buildingsContainer;
  std::vector<Entry> _resourceContainers;
  bool _hasAnyContainer = false;
};

}  // namespace Scripts::Buildings
