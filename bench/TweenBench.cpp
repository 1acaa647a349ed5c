#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Tween/Tween.h"

namespace {

using namespace engine;

// One frame with 1,000 running transform tweens (endless yoyo moves, each on its own object).
void BM_Tween1000TransformMoves(benchmark::State& state) {
  World world(1);
  for (int i = 0; i < 1000; ++i) {
    Transform* t = GameObject::Create("Mover")->transform();
    Tween::LocalMove(t, {1, 2, 3}, 1.0f + 0.001f * static_cast<float>(i))
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(t->gameObject());
  }
  for (auto _ : state) world.Tick(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Tween1000TransformMoves);

// The same through getter/setter callbacks with an update callback each, as the UI's tweens run.
void BM_Tween1000CallbackFloats(benchmark::State& state) {
  World world(1);
  std::vector<float> values(1000, 0.0f);
  int updates = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 2.0f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .OnUpdate([&updates] { ++updates; });
  }
  for (auto _ : state) world.Tick(1.0f / 60.0f);
  benchmark::DoNotOptimize(updates);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Tween1000CallbackFloats);

// The empty frame, to subtract from the two above.
void BM_TweenEmptyFrameWith1000Objects(benchmark::State& state) {
  World world(1);
  for (int i = 0; i < 1000; ++i) GameObject::Create("Idle");
  for (auto _ : state) world.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_TweenEmptyFrameWith1000Objects);

}  // namespace
