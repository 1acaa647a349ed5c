#pragma once
// Registers the content types of Scripts/Pickups by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Pickups {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Pickups
