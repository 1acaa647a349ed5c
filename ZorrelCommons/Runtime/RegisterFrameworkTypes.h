#pragma once
// Registers the framework's component and asset types by name, for content files and Instantiate.
// Called once per world, after the engine's own types.
namespace engine {
class TypeRegistry;
}

namespace ZorrelCommons::Runtime {
void RegisterFrameworkTypes(engine::TypeRegistry& registry);
}
