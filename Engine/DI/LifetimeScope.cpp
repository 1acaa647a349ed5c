#include "Engine/DI/LifetimeScope.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace engine {

namespace {

// The built scopes of a world, and what disposed scopes built, kept until the end of the frame.
class ScopeRegistry final : public WorldService {
 public:
  explicit ScopeRegistry(World& world) : _world(world) {
    _hook = world.AddHook(LoopPhase::EndOfFrame, [this] { Release(); });
  }
  ~ScopeRegistry() override {
    _world.RemoveHook(_hook);
    Release();
  }

  std::vector<Ref<LifetimeScope>> built;

  void Retire(std::vector<std::shared_ptr<void>> objects) { _retired.push_back(std::move(objects)); }

 private:
  void Release() {
    // Destructors may retire more (a destructor destroying a scope's object).
    while (!_retired.empty()) {
      std::vector<std::vector<std::shared_ptr<void>>> batches;
      batches.swap(_retired);
      for (auto& batch : batches)
        while (!batch.empty()) batch.pop_back();
    }
  }

  World& _world;
  int _hook = 0;
  std::vector<std::vector<std::shared_ptr<void>>> _retired;
};

}  // namespace

void LifetimeScope::Configure(ContainerBuilder&) {}

void LifetimeScope::SetParent(Ref<LifetimeScope> parent) {
  if (_buildTried) {
    Debug::LogError("LifetimeScope '" + name() + "': the parent is set after the build; it is ignored", this);
    return;
  }
  _parent = parent;
}

void LifetimeScope::Awake() { Build(); }

void LifetimeScope::Build() {
  if (_buildTried) return;
  _buildTried = true;

  LifetimeScope* parent = nullptr;
  // A handle that was set keeps its slot after its scope dies, so "destroyed" and "never set" differ.
  if (_parent.Slot() != 0) {
    parent = _parent.Get();
    if (!parent) {
      Debug::LogError("LifetimeScope '" + name() + "': its parent scope was destroyed; the container is not built", this);
      return;
    }
  } else {
    parent = FindKeptScope();
  }
  if (parent == this) parent = nullptr;
  if (parent && !parent->_container) {
    Debug::LogError("LifetimeScope '" + name() + "': its parent scope '" + parent->name() +
                        "' has no container; the container is not built",
                    this);
    return;
  }
  _parent = Ref<LifetimeScope>(parent);

  try {
    ContainerBuilder builder(name(), gameObject()->scene());
    Configure(builder);
    _container = builder.CreateContainer(parent ? parent->_container : nullptr);
    World::Current().Service<ScopeRegistry>().built.emplace_back(this);
    _container->RunBuildSteps();
  } catch (const std::exception& e) {
    Debug::LogError("LifetimeScope '" + name() + "': building the container failed: " + e.what(), this);
    // A half-built container is not a built scope: nothing may resolve from it.
    DisposeContainer();
  }
}

void LifetimeScope::OnDestroy() { DisposeContainer(); }

void LifetimeScope::DisposeContainer() {
  if (!_container) return;
  ScopeRegistry& registry = World::Current().Service<ScopeRegistry>();
  std::erase_if(registry.built, [this](const Ref<LifetimeScope>& s) { return s.Get() == this || !s; });
  std::vector<std::shared_ptr<void>> owned = _container->Dispose();
  // The container itself goes too: injected objects may still hold it as their resolver.
  owned.insert(owned.begin(), std::move(_container));
  registry.Retire(std::move(owned));
  _container.reset();
}

LifetimeScope* LifetimeScope::FindKeptScope() const {
  World& world = World::Current();
  auto* registry = world.FindService<ScopeRegistry>();
  if (!registry) return nullptr;
  for (const auto& ref : registry->built) {
    LifetimeScope* scope = ref.Get();
    if (!scope || scope == this) continue;
    // Asked only when a candidate exists: the kept scene is made on first use.
    if (scope->gameObject()->scene() == world.dontDestroyOnLoadScene()) return scope;
  }
  return nullptr;
}

}  // namespace engine
