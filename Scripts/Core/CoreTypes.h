#pragma once
// Registers the content types of Scripts/Core by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Core {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Core
