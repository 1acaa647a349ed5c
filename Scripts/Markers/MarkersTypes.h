#pragma once
// Registers the content types of Scripts/Markers by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Markers {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Markers
