#pragma once
// IObjectResolver: what injected code sees of a container (the container itself is Container.h).
//
// Method injection: an object whose type has a public, non-overloaded member function `Construct(...)`
// gets it called with every parameter resolved, left to right. The parameter types are read from the
// member-function pointer, so Construct is the only declaration an injectable needs:
//   T& / const T&        the registered T
//   T*                   the registered T (never null: an unregistered T is an error)
//   Ref<T>               a handle to the registered T (T an Object, or an interface of one)
//   T (by value)         a copy of the registered T (settings records, tokens, lists)
//   IObjectResolver& / * the container doing the injection
// A Construct that is private or overloaded cannot be seen and is not called.
//
// Whole-object injection (InjectGameObject, Instantiate) meets its components as Component*, which
// carries no static type, so it reaches them through IInjectable: a component that wants injection that
// way derives from Injectable<Self>. When a base class already derives from Injectable<Base>, the
// derived class overrides InjectDependencies with `resolver.InjectConstruct(*this);` instead.
// Inject(object) on a static type uses IInjectable when the type has it, else the type's own Construct.
//
// Failures raise ContainerError naming the type, and the type that needed it when there is one.
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Fwd.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class IObjectResolver;

// Every failure of registration, resolution or injection.
class ContainerError : public EngineError {
 public:
  using EngineError::EngineError;
};

class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void InjectDependencies(IObjectResolver& resolver) = 0;
};

template <class T>
concept HasConstruct = requires { &T::Construct; };

namespace detail {
template <class... A> struct TypeList {};

template <class M> struct MethodArgs;
template <class C, class R, class... A> struct MethodArgs<R (C::*)(A...)> { using Args = TypeList<A...>; };
template <class C, class R, class... A> struct MethodArgs<R (C::*)(A...) noexcept> { using Args = TypeList<A...>; };
template <class C, class R, class... A> struct MethodArgs<R (C::*)(A...) const> { using Args = TypeList<A...>; };
template <class C, class R, class... A> struct MethodArgs<R (C::*)(A...) const noexcept> { using Args = TypeList<A...>; };

template <class T> struct IsRefHandle : std::false_type {};
template <class T> struct IsRefHandle<Ref<T>> : std::true_type { using Target = T; };

// How a resolved argument is held until the call: references stay references into the container,
// everything else (values, pointers, handles) is held by value.
template <class P>
using InjectStored = std::conditional_t<std::is_lvalue_reference_v<P> && !IsRefHandle<std::remove_cvref_t<P>>::value, P,
                                        std::remove_cvref_t<P>>;
}  // namespace detail

class IObjectResolver {
 public:
  virtual ~IObjectResolver() = default;

  template <class T> T& Resolve() {
    using Bare = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Bare, IObjectResolver>) {
      return *this;
    } else {
      return *static_cast<Bare*>(ResolvePointer(std::type_index(typeid(Bare)), &TypeName<Bare>));
    }
  }

  template <class T> void Inject(T& object) {
    if constexpr (std::is_base_of_v<IInjectable, T>) static_cast<IInjectable&>(object).InjectDependencies(*this);
    else InjectConstruct(object);
  }
  template <class T> void Inject(T* object) {
    if (!object) throw ContainerError("Inject<" + TypeName<T>() + ">: the object is null");
    Inject(*object);
  }
  // Calls the Construct that T itself declares (or inherits); nothing when T has none.
  template <class T> void InjectConstruct(T& object) {
    if constexpr (HasConstruct<T>) {
      Requester guard(*this, &TypeName<T>);
      CallConstruct(object, typename detail::MethodArgs<decltype(&T::Construct)>::Args{});
    }
  }
  // Every IInjectable component on the object and its descendants (inactive ones included), pre-order.
  void InjectGameObject(GameObject* gameObject);

  // Makes a T with every constructor parameter resolved; the parameters are those of T::Inject
  // (ContainerBuilder.h).
  template <class T, class... A> std::shared_ptr<T> MakeWithResolved(detail::TypeList<A...>) {
    std::tuple<detail::InjectStored<A>...> args{ResolveArg<A>()...};
    return std::apply([](auto&&... a) { return std::make_shared<T>(std::forward<decltype(a)>(a)...); },
                      std::move(args));
  }

  // Copies a template (Engine/Content/Instantiate.h: the copy's Awake calls run during the copy), then
  // injects the whole copy before returning it. original may be a GameObject or a component (or an
  // interface of one); the copy's counterpart of original is returned.
  template <class T> T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent = nullptr) {
    return CopyAs<T>(InstantiateAndInject(AsObject(original), parent, &position, &rotation));
  }
  // Under parent, keeping the template's local placement.
  template <class T> T* Instantiate(T* original, Transform* parent = nullptr) {
    return CopyAs<T>(InstantiateAndInject(AsObject(original), parent, nullptr, nullptr));
  }
  template <class T> T* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent = nullptr) {
    return Instantiate(original.Get(), position, rotation, parent);
  }
  template <class T> T* Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    return Instantiate(original.Get(), parent);
  }

 protected:
  using NameFn = std::string (*)();
  // A pointer to the registered object of that type (as that type); throws ContainerError.
  virtual void* ResolvePointer(std::type_index type, NameFn name) = 0;
  // The path of what is being built or injected: "needed by" in errors, and cycle checks.
  virtual void PushRequester(NameFn name) = 0;
  virtual void PopRequester() = 0;

 private:
  struct Requester {
    Requester(IObjectResolver& r, NameFn name) : resolver(r) { resolver.PushRequester(name); }
    ~Requester() { resolver.PopRequester(); }
    Requester(const Requester&) = delete;
    Requester& operator=(const Requester&) = delete;
    IObjectResolver& resolver;
  };

  template <class P> detail::InjectStored<P> ResolveArg() {
    using Bare = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<Bare>) {
      return &Resolve<std::remove_cv_t<std::remove_pointer_t<Bare>>>();
    } else if constexpr (detail::IsRefHandle<Bare>::value) {
      return Bare(&Resolve<typename detail::IsRefHandle<Bare>::Target>());
    } else {
      return Resolve<Bare>();
    }
  }

  // The member pointer only names the parameter types; the call itself is direct.
  template <class T, class... A> void CallConstruct(T& object, detail::TypeList<A...>) {
    // A braced list resolves left to right.
    std::tuple<detail::InjectStored<A>...> args{ResolveArg<A>()...};
    std::apply([&](auto&&... a) { object.Construct(std::forward<decltype(a)>(a)...); }, std::move(args));
  }

  Object* InstantiateAndInject(Object* original, Transform* parent, const Vector3* position,
                               const Quaternion* rotation);
  template <class T> static Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) return p;
    else return dynamic_cast<Object*>(p);
  }
  template <class T> static T* CopyAs(Object* copy) {
    if constexpr (std::is_same_v<T, Object>) return copy;
    else return dynamic_cast<T*>(copy);
  }
};

// Derive a component from Injectable<Self> so that whole-object injection calls Self::Construct.
template <class Derived>
class Injectable : public IInjectable {
 public:
  void InjectDependencies(IObjectResolver& resolver) override { resolver.InjectConstruct(static_cast<Derived&>(*this)); }
};

}  // namespace engine
