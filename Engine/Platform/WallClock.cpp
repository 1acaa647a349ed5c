#include "Engine/Platform/WallClock.h"

#include <ctime>

namespace engine {

int64_t WallClock::SystemLocalSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // timegm reads the broken-down local time as UTC: local wall-clock seconds since the epoch.
  return static_cast<int64_t>(timegm(&local));
}

int64_t WallClock::LocalSeconds() {
  const WallClockState& state = State();
  return state.source ? state.source() : SystemLocalSeconds();
}

void WallClock::SetFixed(int64_t seconds) {
  State().source = [seconds] { return seconds; };
}

void WallClock::Advance(int64_t seconds) { SetFixed(LocalSeconds() + seconds); }

}  // namespace engine
