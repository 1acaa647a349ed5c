/*
 * Chooses the worker template for a resource type, which the container then instantiates.
 */
#include "Scripts/Minions/MinionTemplates.h"

#include "Engine/Core/Errors.h"

namespace Scripts::Minions {

Minion* MinionTemplates::GetMinionTemplate(Money::ResourceType resourceType) const {
  switch (resourceType) {
    case Money::ResourceType::Crystals: throw engine::EngineError("MinionTemplates: crystals have no worker");
    case Money::ResourceType::Wood: return _woodMinion.Get();
    case Money::ResourceType::Gold: return _goldMinion.Get();
    case Money::ResourceType::Berries: return _berryMinion.Get();
  }
  // Reached only by a number outside the four enumerators, since each case above returns or
  // throws.
  throw engine::ArgumentOutOfRangeException("resourceType");
}

}  // namespace Scripts::Minions
