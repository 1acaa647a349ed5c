#pragma once
#include <cstdint>

namespace Scripts::Buildings::Nodes {

// What an unlock opens: the building's pay-in zone, or the building itself. Stored as its number.
enum class UnlockBuildingType : int32_t { Trigger = 0, Building = 1 };

}  // namespace Scripts::Buildings::Nodes
