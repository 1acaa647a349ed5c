/*
 * Unpacks a Vector2 into the two bounds of the engine's float range.
 */
#include "Scripts/Core/Extensions/RandomExtensions.h"

#include "Engine/Core/Random.h"

namespace Scripts::Core::Extensions {

float RandomExtensions::Random(const engine::Vector2& range) { return engine::Random::Range(range.x, range.y); }

}  // namespace Scripts::Core::Extensions
