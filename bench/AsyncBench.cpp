/*
 * Measures what waiting routines add to the cost of a world tick. Each benchmark creates a World,
 * starts its routines detached, then times only the Tick calls; the empty frame is the baseline to
 * subtract. The World comes first because the routines run within it, and the token sources,
 * declared after it, are destroyed before it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/Core/World.h"

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;

constexpr float kFrame = 1.0f / 60.0f;

// A billion seconds at 1/60 s a frame is never reached in a run, so these delays stay pending
// throughout.
Task<void> WaitLong(CancellationToken token) { co_await engine::Delay(1e9f, token); }

Task<void> WaitEveryFrame(CancellationToken token) {
  for (;;) co_await engine::Delay(0.0f, token);
}

// Short delays of staggered lengths, as the game's countdowns and cool-downs wait.
Task<void> WaitStaggered(float seconds, CancellationToken token) {
  for (;;) co_await engine::Delay(seconds, token);
}

// The frame loop alone, for reference.
void BM_AsyncEmptyFrame(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) world.Tick(kFrame);
}
BENCHMARK(BM_AsyncEmptyFrame);

// Delays that stay pending: one frame looks at each once.
void BM_AsyncPendingDelays(benchmark::State& state) {
  engine::World world;
  const auto count = static_cast<int>(state.range(0));
  std::vector<CancellationTokenSource> sources(static_cast<size_t>(count));
  for (auto& s : sources) WaitLong(s.Token()).Forget();
  for (auto _ : state) world.Tick(kFrame);
  // Items are waits times frames, so the reported rate is waits handled per second, whether or not
  // a wait ended in that frame.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AsyncPendingDelays)->Arg(1000);

// Every delay ends each frame and its routine waits again.
void BM_AsyncDelaysResumedEveryFrame(benchmark::State& state) {
  engine::World world;
  const auto count = static_cast<int>(state.range(0));
  std::vector<CancellationTokenSource> sources(static_cast<size_t>(count));
  for (auto& s : sources) WaitEveryFrame(s.Token()).Forget();
  for (auto _ : state) world.Tick(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AsyncDelaysResumedEveryFrame)->Arg(1000);

void BM_AsyncStaggeredDelays(benchmark::State& state) {
  engine::World world;
  const auto count = static_cast<int>(state.range(0));
  std::vector<CancellationTokenSource> sources(static_cast<size_t>(count));
  // Lengths run from 0.1 s to 2.09 s in steps of 0.01 s, about 6 to 125 frames. With 1000 routines
  // each of the 200 lengths occurs five times, so only some of the waits end in any one frame.
  for (int i = 0; i < count; ++i)
    WaitStaggered(0.1f + 0.01f * static_cast<float>(i % 200), sources[static_cast<size_t>(i)].Token()).Forget();
  for (auto _ : state) world.Tick(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AsyncStaggeredDelays)->Arg(1000);

}  // namespace
