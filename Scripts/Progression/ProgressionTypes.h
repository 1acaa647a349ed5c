#pragma once
// Registers the content types of Scripts/Progression by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Progression {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Progression
