/*
 * Resolves types to objects for one scope and owns what it builds. A request walks from the asking
 * container up through its parents to a binding, then returns a registered object or runs the
 * registration's factory, which calls back into the resolver for its own dependencies. A path
 * shared with the parents tracks the builds in progress, for cycle checks and error texts.
 */
#include "Engine/DI/Container.h"

#include <algorithm>

namespace engine {

Container::Container(std::string name, std::shared_ptr<Container> parent,
                     std::vector<std::unique_ptr<detail::Registration>> registrations,
                     std::vector<std::function<void(IObjectResolver&)>> buildCallbacks)
    : _name(std::move(name)),
      _parent(std::move(parent)),
      _registrations(std::move(registrations)),
      _callbacks(std::move(buildCallbacks)),
      _path(_parent ? _parent->_path : std::make_shared<std::vector<Frame>>()) {
  for (auto& r : _registrations) {
    for (const auto& s : r->services) {
      // The binding points into _registrations, so Dispose clears both. A type that a parent also
      // registers is no duplicate: this binding hides the parent's.
      auto [it, added] = _byService.emplace(s.type, Binding{r.get(), s.cast});
      if (!added)
        throw ContainerError("Type '" + s.name() + "' is registered twice in scope '" + _name + "'");
    }
  }
}

Container::~Container() {
  // Empty when Dispose already ran. Otherwise popping from the back releases an object before the
  // ones it was built from.
  std::vector<std::shared_ptr<void>> owned = Dispose();
  while (!owned.empty()) owned.pop_back();
}

void Container::RunBuildSteps() {
  if (_built || _disposed) return;
  // Set before the steps, so a callback that calls back in here does not start them again.
  _built = true;
  for (auto& r : _registrations)
    if (r->kind == detail::RegistrationKind::Hierarchy) r->held->Inject(*this);
  for (auto& callback : _callbacks) callback(*this);
}

std::vector<std::shared_ptr<void>> Container::Dispose() {
  _disposed = true;
  _instances.clear();
  _byService.clear();
  _callbacks.clear();
  std::vector<std::shared_ptr<void>> owned = std::move(_owned);
  _owned.clear();
  // Registered values go first, so that they outlive everything built from them.
  for (auto& r : _registrations)
    if (r->value) owned.insert(owned.begin(), std::move(r->value));
  _registrations.clear();
  _parent.reset();
  return owned;
}

void* Container::ResolvePointer(std::type_index type, NameFn name) {
  if (_disposed) throw ContainerError("Scope '" + _name + "' is disposed (resolving '" + name() + "')");
  for (Container* c = this; c; c = c->_parent.get()) {
    if (c->_disposed) throw ContainerError("Scope '" + c->_name + "' is disposed (resolving '" + name() + "')");
    auto it = c->_byService.find(type);
    if (it == c->_byService.end()) continue;
    // Produce runs on this container, not on c: a Scoped type registered in a root and resolved
    // from two children gives each child its own instance.
    void* impl = Produce(*c, *it->second.registration);
    return it->second.cast(impl);
  }
  std::string message = "Type '" + name() + "' is not registered in scope '" + _name + "' or its parents";
  std::string by = NeededBy();
  if (!by.empty()) message += " (needed by '" + by + "')";
  throw ContainerError(message);
}

void* Container::Produce(Container& owner, detail::Registration& registration) {
  switch (registration.kind) {
    case detail::RegistrationKind::Instance:
    case detail::RegistrationKind::Hierarchy: {
      if (registration.value) return registration.value.get();
      void* object = registration.held->Get();
      if (!object)
        throw ContainerError(registration.held->Describe() + " registered in scope '" + owner._name + "' was destroyed");
      return object;
    }
    case detail::RegistrationKind::Built:
      switch (registration.lifetime) {
        // The owner builds its singletons, so their dependencies come from the owner and its
        // parents, not from the asking child.
        case Lifetime::Singleton: return owner.Build(registration);
        case Lifetime::Scoped:
        case Lifetime::Transient: return Build(registration);
      }
  }
  throw ContainerError("Registration of '" + registration.implName() + "' has an unknown kind");
}

void* Container::Build(detail::Registration& registration) {
  const bool shared = registration.lifetime != Lifetime::Transient;
  if (shared) {
    // Keyed by registration, so a type registered as itself and under an interface yields one
    // object.
    auto it = _instances.find(&registration);
    if (it != _instances.end()) return it->second;
  }
  // Instances are cached only once finished, so a dependency that leads back here finds its frame
  // still on the path: A needing B needing A gives "A -> B -> A". Injection frames hold null and
  // never match.
  auto first = std::find_if(_path->begin(), _path->end(), [&](const Frame& f) { return f.registration == &registration; });
  if (first != _path->end()) {
    std::string cycle = "Circular dependency: ";
    for (auto f = first; f != _path->end(); ++f)
      if (f->registration) cycle += f->registration->implName() + " -> ";
    throw ContainerError(cycle + registration.implName());
  }
  _path->push_back({&registration, registration.implName});
  std::shared_ptr<void> object;
  try {
    object = registration.factory(*this);
  } catch (...) {
    // A frame left behind would make a later resolve of this type look circular.
    _path->pop_back();
    throw;
  }
  _path->pop_back();
  void* raw = object.get();
  // Dependencies were added while the factory ran, so they come before this object. Transients are
  // kept here too, until Dispose.
  _owned.push_back(std::move(object));
  if (shared) _instances.emplace(&registration, raw);
  return raw;
}

void Container::PushRequester(NameFn name) { _path->push_back({nullptr, name}); }

void Container::PopRequester() {
  if (!_path->empty()) _path->pop_back();
}

std::string Container::NeededBy() const { return _path->empty() ? std::string() : _path->back().name(); }

std::shared_ptr<Container> ContainerBuilder::CreateContainer(std::shared_ptr<Container> parent) {
  if (_consumed) throw ContainerError("ContainerBuilder '" + _name + "' has already made its container");
  // Set before the move, so the builder stays spent even when the constructor rejects a duplicate.
  _consumed = true;
  return std::make_shared<Container>(_name, std::move(parent), std::move(_registrations), std::move(_callbacks));
}

std::shared_ptr<Container> ContainerBuilder::Build(std::shared_ptr<Container> parent) {
  std::shared_ptr<Container> container = CreateContainer(std::move(parent));
  container->RunBuildSteps();
  return container;
}

}  // namespace engine
