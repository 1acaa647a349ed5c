/*
 * Keeps each published observable as a name and a getter in a list searched in order; the typed
 * lookups in the header go through Find and cast what it returns.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

#include <typeinfo>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeName.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

void ModelBehaviour::Publish(std::string name, ObservableBase& observable) {
  ObservableBase* target = &observable;
  Publish(std::move(name), [target] { return target; });
}

void ModelBehaviour::Publish(std::string name, std::function<ObservableBase*()> getter) {
  // An empty getter becomes one that gives null, so Find can call any entry untested and the name
  // still counts as published.
  if (!getter) getter = [] { return static_cast<ObservableBase*>(nullptr); };
  for (auto& [published, read] : _properties)
    if (published == name) {
      read = std::move(getter);
      return;
    }
  _properties.emplace_back(std::move(name), std::move(getter));
}

// The flag tells an unknown name from a known one whose getter gave null; the lookups warn only
// about the first.
ObservableBase* ModelBehaviour::Find(std::string_view name, bool& published) const {
  for (const auto& [propertyName, read] : _properties)
    if (propertyName == name) {
      published = true;
      return read();
    }
  published = false;
  return nullptr;
}

void ModelBehaviour::WarnMissing(const std::string& what, std::string_view name) const {
  // The class is polymorphic, so typeid of *this names the derived model.
  engine::Debug::LogWarning(what + std::string(name) + " in " + engine::ShortTypeName(typeid(*this)) +
                                " not found (Property required)",
                            this);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
