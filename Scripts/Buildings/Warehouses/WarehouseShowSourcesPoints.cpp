/*
 * Maps a resource type to the scene point its tour looks at. The switch returns the reference's
 * current target, so an unset point comes back as null rather than as an error.
 */
#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"

#include "Engine/Core/Errors.h"

namespace Scripts::Buildings::Warehouses {

engine::Transform* WarehouseShowSourcesPoints::GetPoint(Money::ResourceType resourceType) const {
  switch (resourceType) {
    case Money::ResourceType::Crystals: throw engine::EngineError("");
    case Money::ResourceType::Wood: return _woodSourcesPoint.Get();
    case Money::ResourceType::Gold: return _goldSourcesPoint.Get();
    case Money::ResourceType::Berries: return _berriesSourcesPoint.Get();
  }
  // With no default case, a resource type added later without its own case ends up here.
  throw engine::ArgumentOutOfRangeException("resourceType");
}

}  // namespace Scripts::Buildings::Warehouses
