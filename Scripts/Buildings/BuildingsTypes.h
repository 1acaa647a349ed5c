#pragma once
// Registers the content types of Scripts/Buildings by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Buildings {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Buildings
