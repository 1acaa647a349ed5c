#pragma once
// Registers the navigation module's component types by the names content files use.
namespace engine {
class TypeRegistry;
void RegisterNavigationTypes(TypeRegistry& registry);
}  // namespace engine
