/*
 * Builds the awaitable waits: each factory checks its arguments, fills a WaitSpec and wraps it
 * with the token. Nothing is registered until a coroutine suspends on the result, when
 * RegisterWait passes the spec to a scheduler. Bad arguments therefore throw at the factory call,
 * not at the co_await.
 */
#include "Engine/Async/FrameWait.h"

#include <cmath>

#include "Engine/Core/Errors.h"

namespace engine {

namespace detail {
std::pair<AsyncScheduler*, WaitKey> RegisterWait(AsyncScheduler* scheduler, WaitSpec spec, CancellationToken token,
                                                 std::coroutine_handle<> h) {
  // A coroutine that is not a Task, or a task with no runner handed down, arrives with null and
  // uses the current world's scheduler. The scheduler used is returned so that the wait can later
  // take or release its key there.
  if (!scheduler) scheduler = &World::Current().Service<AsyncScheduler>();
  WaitKey key = scheduler->Add(std::move(spec), std::move(token), h);
  return {scheduler, key};
}
}  // namespace detail

namespace {
FrameWait TimeWait(double seconds, DelayType delayType, CancellationToken token) {
  // NaN needs its own test, since NaN < 0 is false.
  if (std::isnan(seconds) || seconds < 0)
    throw ArgumentOutOfRangeException("seconds", "A delay must be zero or more seconds, got " + std::to_string(seconds));
  detail::WaitSpec spec;
  switch (delayType) {
    case DelayType::Scaled: spec.kind = detail::WaitKind::ScaledTime; break;
    case DelayType::Unscaled: spec.kind = detail::WaitKind::UnscaledTime; break;
    default: throw ArgumentOutOfRangeException("delayType");
  }
  spec.seconds = seconds;
  return FrameWait(std::move(spec), std::move(token));
}
}  // namespace

FrameWait Delay(float seconds, CancellationToken token) {
  return TimeWait(static_cast<double>(seconds), DelayType::Scaled, std::move(token));
}

FrameWait Delay(float seconds, DelayType delayType, CancellationToken token) {
  return TimeWait(static_cast<double>(seconds), delayType, std::move(token));
}

FrameWait Delay(std::chrono::milliseconds time, CancellationToken token) {
  return Delay(time, DelayType::Scaled, std::move(token));
}

FrameWait Delay(std::chrono::milliseconds time, DelayType delayType, CancellationToken token) {
  // Divided as double to keep the fraction: 1500 ms becomes 1.5 seconds.
  return TimeWait(static_cast<double>(time.count()) / 1000.0, delayType, std::move(token));
}

FrameWait DelayFrame(int frames, CancellationToken token) {
  if (frames < 0) throw ArgumentOutOfRangeException("frames", "A frame delay must be zero or more frames, got " + std::to_string(frames));
  detail::WaitSpec spec;
  // Zero frames needs no frame number: such a wait is due in whichever pass visits it first.
  spec.kind = frames == 0 ? detail::WaitKind::NextPass : detail::WaitKind::Frame;
  spec.frames = frames;
  return FrameWait(std::move(spec), std::move(token));
}

FrameWait NextFrame(CancellationToken token) { return DelayFrame(1, std::move(token)); }

FrameWait Yield(CancellationToken token) { return DelayFrame(0, std::move(token)); }

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  if (!predicate) throw EngineError("WaitUntil needs a predicate");
  detail::WaitSpec spec;
  spec.kind = detail::WaitKind::Until;
  spec.predicate = std::move(predicate);
  return FrameWait(std::move(spec), std::move(token));
}

FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
  // Checked before wrapping, because the lambda below is never an empty function and would get
  // past WaitUntil's own check.
  if (!predicate) throw EngineError("WaitWhile needs a predicate");
  return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}

}  // namespace engine
