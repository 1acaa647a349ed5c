#pragma once
// ContainerBuilder: the registrations of one scope, in the order they were made.
//
//   builder.RegisterInstance(_gameSettings);                       // under its own type
//   builder.RegisterInstance(analytics).As<IAnalyticsService>();   // under the interface only
//   builder.RegisterInstance(service).AsSelf().As<IService>();     // under both
//   builder.RegisterComponentInHierarchy<EnemySpawner>();          // exactly one in the scope's scene
//   builder.Register<Game>(Lifetime::Scoped);                      // built on first resolve
//   builder.Register<JoystickInputService>(Lifetime::Scoped).As<IInputService>();
//   builder.RegisterBuildCallback([this](IObjectResolver& r) { OnContainerCreated(r); });
//
// Instances: a pointer or Ref to an Object (component, asset) is held by handle; a shared_ptr is shared;
// any other value (a token, a settings record, a list) is copied into the container.
//
// Constructor injection: a registered type declares the parameters of the constructor the container
// calls as a function type named Inject (the return type is ignored), resolved like Construct's:
//
//   class Game {
//    public:
//     using Inject = void(IObjectResolver&, GameSettings&, PlayerUnit&, BuildingsContainer&);
//     Game(IObjectResolver& resolver, GameSettings& settings, PlayerUnit& hero, BuildingsContainer& buildings);
//   };
//
// A type without Inject is default-constructed. Either way its Construct, if any, is injected next.
//
// Building (Build, or CreateContainer then Container::RunBuildSteps): the registrations are checked (a
// type registered twice is an error), the container is made, the hierarchy components are injected in
// registration order, then the build callbacks run in registration order. Resolving during any of these
// steps is allowed.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/DI/Registration.h"

namespace engine {

class Container;

template <class T>
concept HasInjectConstructor = requires { typename T::Inject; } && std::is_function_v<typename T::Inject>;

namespace detail {
template <class F> struct FunctionArgs;
template <class R, class... A> struct FunctionArgs<R(A...)> { using Args = TypeList<A...>; };

template <class T>
std::shared_ptr<void> BuildInjected(IObjectResolver& resolver) {
  std::shared_ptr<T> object;
  if constexpr (HasInjectConstructor<T>) {
    object = resolver.MakeWithResolved<T>(typename FunctionArgs<typename T::Inject>::Args{});
  } else {
    static_assert(std::is_default_constructible_v<T>,
                  "a registered type needs `using Inject = void(Params...)` naming its constructor's parameters, "
                  "or a default constructor");
    object = std::make_shared<T>();
  }
  resolver.Inject(*object);
  return object;
}

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <class T>
class RegistrationBuilder {
 public:
  explicit RegistrationBuilder(detail::Registration& registration) : _registration(&registration) {}

  // Answer to I. The first As drops the registration's own type unless AsSelf keeps it.
  template <class I> RegistrationBuilder& As() {
    static_assert(std::is_convertible_v<T*, I*>, "As<I>: the registered type must derive from I");
    if (!_registration->asCalled && !_registration->selfKept) Remove(std::type_index(typeid(T)));
    _registration->asCalled = true;
    Add<I>();
    return *this;
  }
  RegistrationBuilder& AsSelf() {
    _registration->selfKept = true;
    Add<T>();
    return *this;
  }

 private:
  template <class I> void Add() {
    for (const auto& s : _registration->services)
      if (s.type == std::type_index(typeid(I))) return;
    _registration->services.push_back({std::type_index(typeid(I)), &TypeName<I>, &detail::CastTo<T, I>});
  }
  void Remove(std::type_index type) {
    std::erase_if(_registration->services, [&](const detail::ServiceBinding& s) { return s.type == type; });
  }
  detail::Registration* _registration;
};

class ContainerBuilder {
 public:
  // scene: where RegisterComponentInHierarchy looks; name: the scope's, for error texts.
  explicit ContainerBuilder(std::string name = "Container", Scene* scene = nullptr)
      : _name(std::move(name)), _scene(scene) {}
  ContainerBuilder(const ContainerBuilder&) = delete;
  ContainerBuilder& operator=(const ContainerBuilder&) = delete;

  const std::string& name() const { return _name; }
  Scene* scene() const { return _scene; }

  template <class T> RegistrationBuilder<T> RegisterInstance(T* object) {
    static_assert(std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>,
                  "RegisterInstance(T*): T must be an engine Object or an interface of one; "
                  "register plain objects by shared_ptr or by value");
    if (!object) throw ContainerError("RegisterInstance<" + TypeName<T>() + ">: the instance is null");
    const Object* asObject = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) asObject = object;
    else asObject = dynamic_cast<const Object*>(object);
    if (!asObject)
      throw ContainerError("RegisterInstance<" + TypeName<T>() +
                           ">: the instance is not an engine Object; register it by shared_ptr");
    detail::Registration& r = Add<T>(detail::RegistrationKind::Instance);
    r.held = std::make_unique<detail::HeldObjectOf<T>>(Ref<T>(object), asObject->name());
    return RegistrationBuilder<T>(r);
  }
  template <class T> RegistrationBuilder<T> RegisterInstance(Ref<T> object) {
    T* live = object.Get();
    if (!live) throw ContainerError("RegisterInstance<" + TypeName<T>() + ">: the instance is null or destroyed");
    return RegisterInstance<T>(live);
  }
  template <class T> RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> object) {
    if (!object) throw ContainerError("RegisterInstance<" + TypeName<T>() + ">: the instance is null");
    detail::Registration& r = Add<T>(detail::RegistrationKind::Instance);
    r.value = std::move(object);
    return RegistrationBuilder<T>(r);
  }
  template <class T>
    requires(!std::is_pointer_v<T> && !detail::IsSharedPtr<T>::value && !detail::IsRefHandle<T>::value)
  RegistrationBuilder<T> RegisterInstance(T value) {
    static_assert(!std::is_base_of_v<Object, T>, "engine Objects are registered by pointer or Ref");
    detail::Registration& r = Add<T>(detail::RegistrationKind::Instance);
    r.value = std::make_shared<T>(std::move(value));
    return RegistrationBuilder<T>(r);
  }

  // Exactly one T in the builder's scene, inactive objects included; its Construct runs while the
  // container is built.
  template <class T> RegistrationBuilder<T> RegisterComponentInHierarchy() {
    if (!_scene) throw ContainerError("RegisterComponentInHierarchy<" + TypeName<T>() + ">: the builder has no scene");
    std::vector<T*> found = _scene->FindObjectsOfType<T>(true);
    if (found.size() != 1)
      throw ContainerError("RegisterComponentInHierarchy<" + TypeName<T>() + ">: expected exactly one " +
                           TypeName<T>() + " in scene '" + _scene->name() + "', found " + std::to_string(found.size()));
    detail::Registration& r = Add<T>(detail::RegistrationKind::Hierarchy);
    r.held = std::make_unique<detail::HeldObjectOf<T>>(Ref<T>(found.front()), NameOf(dynamic_cast<Object*>(found.front())));
    return RegistrationBuilder<T>(r);
  }

  template <class T> RegistrationBuilder<T> Register(Lifetime lifetime) {
    static_assert(!std::is_base_of_v<Object, T>,
                  "scene objects and assets are registered as instances or from the hierarchy, not built");
    if (lifetime != Lifetime::Transient && lifetime != Lifetime::Singleton && lifetime != Lifetime::Scoped)
      throw ArgumentOutOfRangeException("lifetime");
    detail::Registration& r = Add<T>(detail::RegistrationKind::Built);
    r.lifetime = lifetime;
    r.factory = &detail::BuildInjected<T>;
    return RegistrationBuilder<T>(r);
  }

  void RegisterBuildCallback(std::function<void(IObjectResolver&)> callback) {
    if (!callback) throw ContainerError("RegisterBuildCallback: the callback is empty");
    _callbacks.push_back(std::move(callback));
  }

  // Checks the registrations and makes the container; its build steps have not run yet.
  std::shared_ptr<Container> CreateContainer(std::shared_ptr<Container> parent = nullptr);
  // CreateContainer, then the build steps.
  std::shared_ptr<Container> Build(std::shared_ptr<Container> parent = nullptr);

 private:
  template <class T> detail::Registration& Add(detail::RegistrationKind kind) {
    static_assert(!std::is_const_v<T>, "register the type without const; the container hands out T&");
    if (_consumed) throw ContainerError("ContainerBuilder '" + _name + "': registration after the container was made");
    auto r = std::make_unique<detail::Registration>();
    r->kind = kind;
    r->implType = std::type_index(typeid(T));
    r->implName = &TypeName<T>;
    r->services.push_back({r->implType, r->implName, &detail::CastTo<T, T>});
    _registrations.push_back(std::move(r));
    return *_registrations.back();
  }

  std::string _name;
  Scene* _scene;
  bool _consumed = false;
  std::vector<std::unique_ptr<detail::Registration>> _registrations;
  std::vector<std::function<void(IObjectResolver&)>> _callbacks;
};

}  // namespace engine
