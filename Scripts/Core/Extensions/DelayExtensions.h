#pragma once
// The two waits every routine of the game rests on, both in scaled time (they stand still while the
// time scale is 0) and both ended by the owner's destroy token.
//
//   co_await DelayExtensions::Delay(1.0f, destroyCancellationToken());   cancellation unwinds the routine
//   if (co_await DelayExtensions::DelayCancelled(1.0f, token)) co_return; never raises on cancellation
//
// g++ 12 loses the resumption of that second form when it sits inside another if; there, await into
// a named local first (const bool cancelled = co_await ...; if (cancelled) co_return;).
#include "Engine/Async/FrameWait.h"
#include "Engine/Core/Cancellation.h"

namespace Scripts::Core::Extensions {

class DelayExtensions {
 public:
  // Cancellation reaches the awaiting routine as engine::OperationCanceledException, which ends a
  // forgotten task silently.
  static engine::FrameWait Delay(float seconds, engine::CancellationToken token);
  // True when the token was cancelled before the time was up, false when the time ran out.
  static engine::BasicFrameWait<false> DelayCancelled(float seconds, engine::CancellationToken token);
};

}  // namespace Scripts::Core::Extensions
