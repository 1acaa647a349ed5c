#pragma once
// Registers the content types of Scripts/Quests by the names content files use.
namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Scripts::Quests {
void RegisterTypes(engine::TypeRegistry& registry);
}  // namespace Scripts::Quests
