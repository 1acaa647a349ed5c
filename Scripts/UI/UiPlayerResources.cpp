/*
 * Maps a resource type to its HUD counter and throws for a value outside the enum's four cases.
 */
#include "Scripts/UI/UiPlayerResources.h"

#include <string>

#include "Engine/Core/Errors.h"

namespace Scripts::UI {

UiPlayerResourceDisplay* UiPlayerResources::GetDisplay(Money::ResourceType resourceType) const {
  switch (resourceType) {
    case Money::ResourceType::Crystals: return MoneyDisplay();
    case Money::ResourceType::Wood: return WoodDisplay();
    // The accessor names differ from the types here: gold uses the rock display and berries the
    // iron display.
    case Money::ResourceType::Gold: return RockDisplay();
    case Money::ResourceType::Berries: return IronDisplay();
  }
  throw engine::ArgumentOutOfRangeException(
      "resourceType", "Unknown resource type " + std::to_string(static_cast<int>(resourceType)));
}

}  // namespace Scripts::UI
