#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Core.h"

namespace {

using namespace engine;

// The smallest useful per-frame behaviour: moves and turns its object a little.
class Drifter : public Behaviour {
 public:
  void Update() override {
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + Vector3(0.1f, 0, 0.05f) * Time::deltaTime());
    t->Rotate(Vector3::up, 15.0f * Time::deltaTime());
  }
};

void Populate(int count) {
  for (int i = 0; i < count; ++i) GameObject::Create("Drifter")->AddComponent<Drifter>();
}

void BM_TickBehaviours(benchmark::State& state) {
  World world(1);
  Populate(static_cast<int>(state.range(0)));
  world.Tick(1 / 60.f);  // the Start calls
  for (auto _ : state) world.Tick(1 / 60.f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickBehaviours)->Arg(1000);

// Same scene, parented ten under each root, so every move also dirties children's world caches.
void BM_TickBehavioursInHierarchy(benchmark::State& state) {
  World world(1);
  const int roots = static_cast<int>(state.range(0)) / 10;
  for (int r = 0; r < roots; ++r) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Drifter>();
    for (int c = 0; c < 9; ++c) GameObject::Create("Child", root->transform())->AddComponent<Drifter>();
  }
  world.Tick(1 / 60.f);
  for (auto _ : state) world.Tick(1 / 60.f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickBehavioursInHierarchy)->Arg(1000);

// 1,000 standing behaviours while 100 objects are made and 100 destroyed every frame.
void BM_TickWithChurn(benchmark::State& state) {
  World world(1);
  Populate(1000);
  const int churn = static_cast<int>(state.range(0));
  std::vector<Ref<GameObject>> last;
  world.Tick(1 / 60.f);
  for (auto _ : state) {
    for (auto& r : last) Object::Destroy(r.Get());
    last.clear();
    for (int i = 0; i < churn; ++i) {
      GameObject* go = GameObject::Create("Spawn");
      go->AddComponent<Drifter>();
      last.emplace_back(go);
    }
    world.Tick(1 / 60.f);
  }
  state.SetItemsProcessed(state.iterations() * churn);
}
BENCHMARK(BM_TickWithChurn)->Arg(100);

}  // namespace
