#pragma once
// Registers the content types of Scripts/Scene by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Scene {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Scene
