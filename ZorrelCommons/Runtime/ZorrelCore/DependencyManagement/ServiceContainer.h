#pragma once
// ServiceContainer<T>: the single-instance slot of one registration type (a service's own class or
// the interface it registers under). The slot holds a handle, so a service that was destroyed without
// detaching reads as none.
#include <string>
#include <type_traits>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"

namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement {

namespace detail {
// Slots and filters keep handles, so only engine objects (components, assets) can be held.
template <class T>
bool IsHandleable(T* item) {
  if constexpr (std::is_base_of_v<engine::Object, T>) return item != nullptr;
  else return dynamic_cast<const engine::Object*>(item) != nullptr;
}
}  // namespace detail

template <class T>
class ServiceContainer {
 public:
  ServiceContainer() = default;
  ServiceContainer(const ServiceContainer&) = delete;
  ServiceContainer& operator=(const ServiceContainer&) = delete;

  T* Instance() const { return _instance.Get(); }

  // The last attach wins; attaching null empties the slot.
  void Attach(T* service) {
    if (service && !detail::IsHandleable(service)) {
      engine::Debug::LogError("ServiceContainer<" + engine::TypeName<T>() + ">: only engine objects can be attached");
      return;
    }
    _instance = engine::Ref<T>(service);
  }

  // Empties the slot only when service is the attached one, so an older instance going away leaves a
  // newer one in place. Null matches an empty slot or one whose service is gone.
  void Detach(T* service) {
    const bool same = service ? _instance == engine::Ref<T>(service) : _instance.Get() == nullptr;
    if (same) _instance.Reset();
  }

 private:
  engine::Ref<T> _instance;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement
