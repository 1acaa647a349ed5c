#pragma once
// Content registration of the input types.
namespace engine {
class TypeRegistry;
void RegisterInputTypes(TypeRegistry& registry);
}  // namespace engine
