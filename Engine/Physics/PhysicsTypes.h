#pragma once
// Registers the physics module's component types by the names content files use ("BoxCollider",
// "Rigidbody", ...).
namespace engine {
class TypeRegistry;
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace engine
