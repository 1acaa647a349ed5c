#pragma once
// Ticks every running sequence once per frame, after all late updates (LoopPhase::AfterLate), in
// real time: the time scale does not slow sequences down.
//
// A sequence that starts running during a pass gets its first tick in the next one. The runner keeps
// each running sequence alive, so a sequence goes on after the object that built it is gone.
//
// The clock is the world's realtimeSinceStartup unless SetClock replaces it (tests step it by hand).
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/World.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

class EZ;

class EZRunner : public engine::WorldService {
 public:
  explicit EZRunner(engine::World& world);
  ~EZRunner() override;
  EZRunner(const EZRunner&) = delete;
  EZRunner& operator=(const EZRunner&) = delete;

  static EZRunner& Current() { return engine::World::Current().Service<EZRunner>(); }

  // Seconds of real time; the same value for the whole of a pass.
  double Now() const;
  // An empty clock puts the world's real time back.
  void SetClock(std::function<double()> clock) { _clock = std::move(clock); }

  int runningCount() const { return static_cast<int>(_running.size()); }

 private:
  friend class EZ;
  void Add(std::shared_ptr<EZ> sequence);
  void Pass();

  engine::World& _world;
  int _hook = 0;
  std::function<double()> _clock;
  std::vector<std::shared_ptr<EZ>> _running;
  // Sequences tell by this whether they are still registered here (a sequence may outlive a world).
  std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
