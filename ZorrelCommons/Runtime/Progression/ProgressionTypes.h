#pragma once
// Registers the upgrade pads and the upgrade card window with the content loader.
namespace engine {
class TypeRegistry;
}

namespace ZorrelCommons::Runtime::Progression {

void RegisterProgressionTypes(engine::TypeRegistry& registry);

}  // namespace ZorrelCommons::Runtime::Progression
