#include "Scripts/Idler/IdlerTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Idler/IdlerItemTrigger.h"

namespace Scripts::Idler {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<IdlerItem>("IdlerItem");
  registry.Component<IdlerInventoryPoint>("IdlerInventoryPoint");
  registry.Asset<IdlerInventoryConfig>("IdlerInventoryConfig");
  registry.Component<IdlerItemTrigger>("IdlerItemTrigger");
}

}  // namespace Scripts::Idler
