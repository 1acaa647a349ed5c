#pragma once
// Registers the content types of Scripts/TowerDefence by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::TowerDefence {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::TowerDefence
