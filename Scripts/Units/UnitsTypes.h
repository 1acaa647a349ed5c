#pragma once
// Registers the content types of Scripts/Units by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Units {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Units
