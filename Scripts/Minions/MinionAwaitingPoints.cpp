/*
 * Turns a resource type into the scene transform where that resource's worker waits; a reference
 * that resolves to nothing comes back as null, so the container and the waiting state test the
 * result before using it.
 */
#include "Scripts/Minions/MinionAwaitingPoints.h"

#include "Engine/Core/Errors.h"

namespace Scripts::Minions {

engine::Transform* MinionAwaitingPoints::GetMinionAwaitingPoint(Money::ResourceType resourceType) const {
  switch (resourceType) {
    case Money::ResourceType::Crystals: throw engine::EngineError("MinionAwaitingPoints: crystals have no worker");
    case Money::ResourceType::Wood: return _woodMinionAwaitingPoint.Get();
    case Money::ResourceType::Gold: return _goldMinionAwaitingPoint.Get();
    case Money::ResourceType::Berries: return _berryMinionAwaitingPoint.Get();
  }
  throw engine::ArgumentOutOfRangeException("resourceType");
}

}  // namespace Scripts::Minions
