#pragma once
// Registers the content types of Scripts/Splines by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Splines {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Splines
