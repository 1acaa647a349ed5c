#pragma once
// Registers the content types of Scripts/UI by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::UI {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::UI
