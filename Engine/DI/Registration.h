#pragma once
// What one registration of a ContainerBuilder holds (internal to the container and its builder).
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"

namespace engine {

// Singleton: one instance, made in the scope that registered it and shared with its child scopes.
// Scoped: one instance per scope that resolves it (a child scope makes its own, resolving from itself).
// Transient: a new instance per resolve, kept by the resolving scope until it is disposed.
enum class Lifetime { Transient = 0, Singleton = 1, Scoped = 2 };

namespace detail {

using DiNameFn = std::string (*)();
using DiCastFn = void* (*)(void*);

// One type the registration answers to, and how to view the implementation as that type.
struct ServiceBinding {
  std::type_index type;
  DiNameFn name;
  DiCastFn cast;
};

template <class Impl, class Service>
void* CastTo(void* impl) {
  return static_cast<Service*>(static_cast<Impl*>(impl));
}

// A scene object (or asset) the container holds by handle: once it is destroyed, resolving it is an
// error naming it, never a dangling pointer.
class HeldObject {
 public:
  virtual ~HeldObject() = default;
  // The object as the registration's implementation type; nullptr once destroyed.
  virtual void* Get() const = 0;
  virtual void Inject(IObjectResolver& resolver) = 0;
  // "PlayerUnit 'Hero'", with the name it had when registered.
  virtual std::string Describe() const = 0;
};

template <class T>
class HeldObjectOf final : public HeldObject {
 public:
  HeldObjectOf(Ref<T> ref, std::string name) : _ref(ref), _name(std::move(name)) {}
  void* Get() const override { return static_cast<void*>(_ref.Get()); }
  void Inject(IObjectResolver& resolver) override {
    T* object = _ref.Get();
    if (!object) throw ContainerError(Describe() + " was destroyed before it could be injected");
    resolver.Inject(*object);
  }
  std::string Describe() const override { return TypeName<T>() + " '" + _name + "'"; }

 private:
  Ref<T> _ref;
  std::string _name;
};

enum class RegistrationKind {
  Instance,   // given object or value
  Hierarchy,  // a component found in the scene, injected while the container is built
  Built,      // made by the container on first resolve
};

struct Registration {
  RegistrationKind kind = RegistrationKind::Instance;
  Lifetime lifetime = Lifetime::Singleton;
  std::type_index implType = std::type_index(typeid(void));
  DiNameFn implName = nullptr;
  std::vector<ServiceBinding> services;
  bool asCalled = false;
  bool selfKept = false;
  std::shared_ptr<void> value;       // an instance the container shares ownership of
  std::unique_ptr<HeldObject> held;  // an instance held by handle
  std::shared_ptr<void> (*factory)(IObjectResolver&) = nullptr;
};

}  // namespace detail
}  // namespace engine
