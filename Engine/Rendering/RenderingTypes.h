#pragma once
// Registers the rendering module's component and asset types by the names content files use
// ("Camera", "MeshRenderer", "RuntimeAnimatorController", ...).
namespace engine {
class TypeRegistry;
void RegisterRenderingTypes(TypeRegistry& registry);
}  // namespace engine
