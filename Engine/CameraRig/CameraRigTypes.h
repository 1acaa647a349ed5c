#pragma once
// Registers the camera rig's component types by the names content files use.
namespace engine {
class TypeRegistry;
void RegisterCameraRigTypes(TypeRegistry& registry);
}  // namespace engine
