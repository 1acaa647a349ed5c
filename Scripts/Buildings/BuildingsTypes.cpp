#include "Scripts/Buildings/BuildingsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Buildings/Base/BuildingView.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"

namespace Scripts::Buildings {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<Base::FakeBuilding>("FakeBuilding");
  registry.Component<Base::BuildingView>("BuildingView");
  registry.Component<Warehouses::WarehouseShowSourcesPoints>("WarehouseShowSourcesPoints");
  registry.Component<BuildingsContainer>("BuildingsContainer");
  registry.Component<ResourceContainers>("ResourceContainers");
  registry.Component<UI::UiUpgradeResourceContainerWindow>("UiUpgradeResourceContainerWindow");
  registry.Component<Warehouses::Warehouse>("Warehouse");
}

}  // namespace Scripts::Buildings
