#pragma once
// Registers the utility components under their names, so that scene and template files can name
// them and Instantiate can copy them.
namespace engine {
class TypeRegistry;
}

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

void RegisterUtilsTypes(engine::TypeRegistry& registry);

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
