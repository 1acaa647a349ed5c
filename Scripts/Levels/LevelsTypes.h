#pragma once
// Registers the content types of Scripts/Levels by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Levels {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Levels
