#pragma once
// Registers the content types of Scripts/Attacks by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Attacks {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Attacks
