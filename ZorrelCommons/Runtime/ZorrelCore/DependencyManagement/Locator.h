#pragma once
// Locator: how the framework's services and per-frame systems find each other. For every type T that
// anybody asks about there is one single-instance slot (Single<T>) and one live set (Filter<T>),
// made together on first use and kept for the life of the world.
//
//   - a service attaches itself to Single<ItsType>() when its object is made and detaches when it
//     is destroyed;
//   - a component that a system visits joins Filter<ItsType>() while enabled;
//   - a consumer calls Resolve<T>() when it needs the service and does not keep the result.
//
// The slots live in the current world, so each world (each test) starts empty. References returned
// here are valid for the life of that world only: do not keep them in statics.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/World.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Filter.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/ServiceContainer.h"

namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement {

// The per-world storage behind Locator.
class LocatorStorage : public engine::WorldService {
  struct StorageBase {
    virtual ~StorageBase() = default;
  };

 public:
  template <class T>
  struct Storage : StorageBase {
    ServiceContainer<T> single;
    DependencyManagement::Filter<T> filter;
  };

  explicit LocatorStorage(engine::World&) {}

  template <class T>
  Storage<T>& Get() {
    auto it = _storage.find(std::type_index(typeid(T)));
    if (it == _storage.end())
      it = _storage.emplace(std::type_index(typeid(T)), std::make_unique<Storage<T>>()).first;
    return static_cast<Storage<T>&>(*it->second);
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<StorageBase>> _storage;
};

class Locator {
 public:
  template <class T>
  static ServiceContainer<T>& Single() {
    return engine::World::Current().Service<LocatorStorage>().Get<T>().single;
  }

  template <class T>
  static DependencyManagement::Filter<T>& Filter() {
    return engine::World::Current().Service<LocatorStorage>().Get<T>().filter;
  }

  // The attached service, or null. Never logs.
  template <class T>
  static T* Resolve() {
    return Single<T>().Instance();
  }
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement
