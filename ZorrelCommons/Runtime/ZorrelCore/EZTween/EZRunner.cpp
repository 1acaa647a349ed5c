/*
 * Hooks a pass into the world's frame loop for the runner's lifetime; each pass reads the clock
 * once, ticks the running sequences, then drops the stopped ones.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZRunner.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

EZRunner::EZRunner(engine::World& world) : _world(world) {
  _hook = world.AddHook(engine::LoopPhase::AfterLate, [this] { Pass(); });
}

EZRunner::~EZRunner() { _world.RemoveHook(_hook); }

double EZRunner::Now() const { return _clock ? _clock() : _world.time().realtimeSinceStartup; }

void EZRunner::Add(std::shared_ptr<EZ> sequence) {
  sequence->_runner = _life;
  _running.push_back(std::move(sequence));
}

void EZRunner::Pass() {
  if (_running.empty()) return;
  const double now = Now();
  // Sequences added by the ticks below wait for the next pass.
  const size_t count = _running.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied, because a tick may add sequences and so reallocate the vector.
    std::shared_ptr<EZ> sequence = _running[i];
    if (sequence->_run) sequence->Tick(now);
  }
  std::erase_if(_running, [](const std::shared_ptr<EZ>& sequence) {
    if (sequence->_run) return false;
    // Without this reset, Run would take the sequence for still listed and a later append would
    // never get it ticked.
    sequence->_runner.reset();
    return true;
  });
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
