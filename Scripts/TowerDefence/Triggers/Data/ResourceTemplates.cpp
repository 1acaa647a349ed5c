/*
 * Picks the item template for a resource type by a plain switch. Field names do not follow the
 * enumerators: Gold gives _rockTemplate and Berries gives _ironTemplate.
 */
#include "Scripts/TowerDefence/Triggers/Data/ResourceTemplates.h"

#include "Engine/Core/Errors.h"
#include "Scripts/Idler/IdlerItem.h"

namespace Scripts::TowerDefence::Triggers::Data {

Idler::IdlerItem* ResourceTemplates::GetTemplate(Money::ResourceType resourceType) const {
  switch (resourceType) {
    case Money::ResourceType::Crystals: return _moneyTemplate.Get();
    case Money::ResourceType::Wood: return _woodTemplate.Get();
    case Money::ResourceType::Gold: return _rockTemplate.Get();
    case Money::ResourceType::Berries: return _ironTemplate.Get();
  }
  // The switch has no default, so only a value matching no case gets here.
  throw engine::ArgumentOutOfRangeException("resourceType");
}

}  // namespace Scripts::TowerDefence::Triggers::Data
