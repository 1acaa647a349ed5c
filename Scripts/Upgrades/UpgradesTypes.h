#pragma once
// Registers the content types of Scripts/Upgrades by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Upgrades {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Upgrades
