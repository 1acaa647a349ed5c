#pragma once
// WallClock: the device's date and time, for the few things that count real days and hours (idle
// income). The frame loop never reads it. Each world has its own clock, the machine's local time by
// default; tests and tools set it (SetFixed, Advance) or hand in their own source (SetSource).
//
// LocalSeconds is the local date and time as if it were UTC, minus 1 January 1970 00:00, in whole
// seconds: the figure a phone shows, without time-zone conversion. It may go backwards when the
// user sets the device's clock back.
#include <cstdint>
#include <functional>

#include "Engine/Core/World.h"

namespace engine {

class WallClockState : public WorldService {
 public:
  explicit WallClockState(World&) {}
  std::function<int64_t()> source;  // empty: the machine's clock
};

class WallClock {
 public:
  static int64_t LocalSeconds();
  // The machine's local time, whatever the world's clock is set to.
  static int64_t SystemLocalSeconds();

  static void SetSource(std::function<int64_t()> source) { State().source = std::move(source); }
  // The clock stands at seconds until moved or reset.
  static void SetFixed(int64_t seconds);
  // Moves the clock by seconds (backwards when negative); a machine clock becomes a fixed one first.
  static void Advance(int64_t seconds);
  static void UseSystemClock() { State().source = nullptr; }

 private:
  static WallClockState& State() { return World::Current().Service<WallClockState>(); }
};

}  // namespace engine
