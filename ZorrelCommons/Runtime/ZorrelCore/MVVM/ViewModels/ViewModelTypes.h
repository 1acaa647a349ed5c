#pragma once
// Registers the ready-made bindings under their names, so that scene and template files can name
// them and Instantiate can copy them.
namespace engine {
class TypeRegistry;
}

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

void RegisterViewModelTypes(engine::TypeRegistry& registry);

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
