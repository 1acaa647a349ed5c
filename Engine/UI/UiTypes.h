#pragma once
// Content registration of the canvas UI types (component names as content files spell them).
namespace engine {
class TypeRegistry;
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine
