#pragma once
// LifetimeScope: the scene component that owns one container.
//
// Awake builds it: the parent is found, Configure(builder) makes the registrations, the container is made
// and its build steps run (hierarchy components injected, then the build callbacks; ContainerBuilder.h).
// The scope runs at the earliest execution order, so in a scene being loaded it awakes before every
// other component. A failed build (an unregistered type, a missing hierarchy component, a cycle) is
// logged as an error with the scope as context and ends the build there.
//
// Parent: the scope set with SetParent before Awake (or by content: the declared field `_parent`, a
// reference to a scope's object or component); when none is set, the scope kept across loads
// (a built scope on an object marked DontDestroyOnLoad, the first one built when there are several),
// unless this scope is that one. The parent must be built first: the boot scene's scope is built when the
// boot scene loads, and the scopes of later scenes find it.
//
// OnDestroy disposes the container: nothing resolves from it any more. What it built (and the values
// registered in it) is released at the end of that frame, newest first, so that components destroyed in
// the same frame (a whole scene unloading) can still unsubscribe from the plain objects they were given.
// Subclasses that override Awake or OnDestroy call the base first, so the container is built before and
// disposed before their own code.
#include <limits>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/Container.h"
#include "Engine/DI/ContainerBuilder.h"

namespace engine {

class LifetimeScope : public Behaviour {
 public:
  static constexpr int kExecutionOrder = std::numeric_limits<int>::min();

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void OnDestroy() override;

  template <class V> void Fields(V& v) { v("_parent", _parent); }

  void SetParent(Ref<LifetimeScope> parent);
  // The parent in use once built, else the one set.
  LifetimeScope* parent() const { return _parent.Get(); }
  // Null before the build and after disposal.
  IObjectResolver* container() const { return _container.get(); }
  bool built() const { return _container != nullptr; }

  // What Awake does; a second call does nothing.
  void Build();

 protected:
  virtual void Configure(ContainerBuilder& builder);

 private:
  void DisposeContainer();
  LifetimeScope* FindKeptScope() const;

  Ref<LifetimeScope> _parent;
  bool _buildTried = false;
  std::shared_ptr<Container> _container;
};

}  // namespace engine
