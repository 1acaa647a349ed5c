#pragma once
// Registers the content types of Scripts/Sieges by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Sieges {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Sieges
