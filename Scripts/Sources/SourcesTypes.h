#pragma once
// Registers the content types of Scripts/Sources by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Sources {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Sources
