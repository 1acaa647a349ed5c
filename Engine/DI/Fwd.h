#pragma once
// Forward declarations of the dependency-injection types.
namespace engine {
enum class Lifetime;
class IObjectResolver;
class IInjectable;
template <class T> class Injectable;
class Container;
class ContainerBuilder;
template <class T> class RegistrationBuilder;
class LifetimeScope;
class ContainerError;
}  // namespace engine
