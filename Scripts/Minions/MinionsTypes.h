#pragma once
// Registers the content types of Scripts/Minions by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Minions {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Minions
