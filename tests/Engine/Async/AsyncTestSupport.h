#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/Core/Core.h"

namespace engine::asynctest {

constexpr float kFrame60 = 1.0f / 60.0f;

// The event list outlives the world: routines destroyed at shutdown may still write to it.
class AsyncTest : public ::testing::Test {
 protected:
  std::vector<std::string> events;
  World world;

  void Tick(int frames = 1, float dt = kFrame60) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  int frame() { return world.time().frameCount; }
  AsyncScheduler& scheduler() { return world.Service<AsyncScheduler>(); }
  void Note(std::string what) { events.push_back(std::move(what)); }
};

// Writes its name when destroyed: stands for a routine's scope guards and finally blocks.
class Guard {
 public:
  Guard(std::vector<std::string>* events, std::string name) : _events(events), _name(std::move(name)) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { _events->push_back("~" + _name); }

 private:
  std::vector<std::string>* _events;
  std::string _name;
};

// Runs callbacks in its Update and LateUpdate, to start or cancel routines from inside the frame.
class UpdateProbe : public Behaviour {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

}  // namespace engine::asynctest
