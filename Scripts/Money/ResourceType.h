#pragma once
#include <cstdint>

namespace Scripts::Money {

// Stored as its number: keep the values.
enum class ResourceType : int32_t { Crystals = 0, Wood = 1, Gold = 2, Berries = 3 };

}  // namespace Scripts::Money
