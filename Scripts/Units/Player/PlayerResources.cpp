#include "Scripts/Units/Player/PlayerResources.h"

#include <string>

#include "Engine/Core/Errors.h"

namespace Scripts::Units::Player {

Money::IWallet& PlayerResources::GetWallet(Money::ResourceType resourceType) {
  switch (resourceType) {
    case Money::ResourceType::Crystals: return _crystals;
    case Money::ResourceType::Wood: return _wood;
    case Money::ResourceType::Gold: return _gold;
    case Money::ResourceType::Berries: return _berries;
  }
  throw engine::ArgumentOutOfRangeException(
      "resourceType", "Actual value was " + std::to_string(static_cast<int>(resourceType)) + ".");
}

}  // namespace Scripts::Units::Player
