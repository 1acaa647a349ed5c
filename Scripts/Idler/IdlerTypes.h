#pragma once
// Registers the content types of Scripts/Idler by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Idler {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Idler
