#include "Scripts/Pickups/PickupsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Pickups/PickupResult.h"

namespace Scripts::Pickups {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<Pickup>("Pickup");
  registry.Asset<ExperiencePickupResult>("ExperiencePickupResult");
  registry.Asset<PlayerMoneyPickupResult>("PlayerMoneyPickupResult");
}

}  // namespace Scripts::Pickups
