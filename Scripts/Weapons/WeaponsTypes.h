#pragma once
// Registers the content types of Scripts/Weapons by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Weapons {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Weapons
