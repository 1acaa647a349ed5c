/*
 * Both waits share the engine's scaled delay and differ only in how cancellation shows: as an
 * exception, or as the awaited bool.
 */
#include "Scripts/Core/Extensions/DelayExtensions.h"

namespace Scripts::Core::Extensions {

engine::FrameWait DelayExtensions::Delay(float seconds, engine::CancellationToken token) {
  return engine::Delay(seconds, engine::DelayType::Scaled, std::move(token));
}

engine::BasicFrameWait<false> DelayExtensions::DelayCancelled(float seconds, engine::CancellationToken token) {
  return engine::Delay(seconds, engine::DelayType::Scaled, std::move(token)).SuppressCancellationThrow();
}

}  // namespace Scripts::Core::Extensions
