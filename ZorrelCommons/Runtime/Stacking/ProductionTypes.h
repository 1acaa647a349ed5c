#pragma once
// Registers the production buildings (producers, converters, showcase, delivery car, buyer) with the
// content loader.
namespace engine {
class TypeRegistry;
}

namespace ZorrelCommons::Runtime::Stacking {

void RegisterProductionTypes(engine::TypeRegistry& registry);

}  // namespace ZorrelCommons::Runtime::Stacking
