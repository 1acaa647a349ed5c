#pragma once
// Registers the content types of Scripts/HitMessages by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::HitMessages {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::HitMessages
