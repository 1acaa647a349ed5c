#pragma once
// Container: the resolver of one scope. A type is looked up in this container, then in its parents.
//
// Errors (ContainerError):
//   "Type 'X' is not registered in scope 'S' or its parents (needed by 'Y')"
//   "Circular dependency: A -> B -> A"
//   "PlayerUnit 'Hero' registered in scope 'S' was destroyed"
//   "Scope 'S' is disposed (resolving 'X')"
// The resolution path is shared by a container and its descendants, so a cycle through a parent's
// singleton is reported like any other.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/DI/ContainerBuilder.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/DI/Registration.h"

namespace engine {

class Container final : public IObjectResolver {
 public:
  Container(std::string name, std::shared_ptr<Container> parent,
            std::vector<std::unique_ptr<detail::Registration>> registrations,
            std::vector<std::function<void(IObjectResolver&)>> buildCallbacks);
  ~Container() override;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  const std::string& name() const { return _name; }
  Container* parent() const { return _parent.get(); }
  bool disposed() const { return _disposed; }

  // Injects the components registered from the hierarchy, then runs the build callbacks, each in
  // registration order. Runs once; later calls do nothing.
  void RunBuildSteps();

  // Stops resolving and hands back what the container built, oldest first, so that the caller decides
  // when they die (a scope keeps them until the end of the frame: see LifetimeScope.h).
  std::vector<std::shared_ptr<void>> Dispose();

 protected:
  void* ResolvePointer(std::type_index type, NameFn name) override;
  void PushRequester(NameFn name) override;
  void PopRequester() override;

 private:
  struct Frame {
    const detail::Registration* registration;  // null for an injection
    NameFn name;
  };
  struct Binding {
    detail::Registration* registration;
    detail::DiCastFn cast;
  };

  void* Produce(Container& owner, detail::Registration& registration);
  void* Build(detail::Registration& registration);
  std::string NeededBy() const;

  std::string _name;
  std::shared_ptr<Container> _parent;
  std::vector<std::unique_ptr<detail::Registration>> _registrations;
  std::vector<std::function<void(IObjectResolver&)>> _callbacks;
  std::unordered_map<std::type_index, Binding> _byService;
  // Scoped and singleton instances this container made, by registration (which may be a parent's).
  std::unordered_map<const detail::Registration*, void*> _instances;
  std::vector<std::shared_ptr<void>> _owned;  // creation order
  std::shared_ptr<std::vector<Frame>> _path;
  bool _built = false;
  bool _disposed = false;
};

}  // namespace engine
