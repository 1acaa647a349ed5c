#pragma once
// Frame-loop waits for Task coroutines, resumed by the world's AsyncScheduler in the update phase
// (LoopPhase::Coroutines, right after every Update).
//
//   co_await Delay(1.5f, token);                        scaled time: stands still at time scale 0
//   co_await Delay(1.5f, DelayType::Unscaled, token);   frame time before scaling
//   co_await Delay(100ms, DelayType::Unscaled);         std::chrono milliseconds
//   co_await DelayFrame(3);  co_await NextFrame();  co_await Yield();
//   co_await WaitUntil([&] { return ready; }, token);  co_await WaitWhile(...);
//   bool cancelled = co_await Delay(1.0f, token).SuppressCancellationThrow();
//
// When they resume:
//   - Delay counts the frame times of the frames after the one it was made in, starting with the next
//     frame's pass, and resumes in the pass whose frame brings the sum to the delay. So Delay(0) resumes
//     in the next frame, never at once, and at 60 fps Delay(1) made while frame F is current (in its
//     Update, its pass or after it) resumes in frame F + 60. A negative or NaN delay raises
//     ArgumentOutOfRangeException.
//   - DelayFrame(n) resumes in the pass of frame (current + n); NextFrame() is DelayFrame(1), even when
//     made before this frame's pass. Yield() (and DelayFrame(0)) resumes in the next pass: this frame's
//     when made before it (in Update), else the next frame's.
//   - WaitUntil checks its predicate at once (and does not suspend when it already holds), then once
//     per pass. An exception from the predicate is raised at the co_await.
// Cancellation: a token cancelled before the wait ends it at once; one cancelled during the wait ends
// it at the next pass (see AsyncScheduler.h). Either way co_await raises OperationCanceledException,
// which unwinds the routine (its destructors run) and which a forgotten task swallows silently; the
// SuppressCancellationThrow() form returns true instead (false when the wait completed).
#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "Engine/Async/AsyncScheduler.h"
#include "Engine/Async/Fwd.h"
#include "Engine/Async/OperationCanceledException.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"

namespace engine {

enum class DelayType { Scaled, Unscaled };

namespace detail {
// Registers with the given runner, or with the current world's when there is none.
std::pair<AsyncScheduler*, WaitKey> RegisterWait(AsyncScheduler* scheduler, WaitSpec spec, CancellationToken token,
                                                 std::coroutine_handle<> h);
}

template <bool Throws> class [[nodiscard]] BasicFrameWait {
 public:
  BasicFrameWait(detail::WaitSpec spec, CancellationToken token) : _spec(std::move(spec)), _token(std::move(token)) {}
  BasicFrameWait(BasicFrameWait&& other) noexcept
      : _spec(std::move(other._spec)),
        _token(std::move(other._token)),
        _scheduler(std::exchange(other._scheduler, nullptr)),
        _key(other._key) {}
  BasicFrameWait(const BasicFrameWait&) = delete;
  BasicFrameWait& operator=(const BasicFrameWait&) = delete;
  BasicFrameWait& operator=(BasicFrameWait&&) = delete;
  ~BasicFrameWait() {
    if (_scheduler) _scheduler->Release(_key);
  }

  // The same wait, but a cancellation comes back from co_await as `true` instead of an exception.
  BasicFrameWait<false> SuppressCancellationThrow() &&
    requires Throws
  {
    return BasicFrameWait<false>(std::move(_spec), std::move(_token));
  }

  bool await_ready() {
    if (_token.IsCancellationRequested()) {
      _outcome = detail::WaitOutcome::Cancelled;
      return true;
    }
    return _spec.kind == detail::WaitKind::Until && _spec.predicate();
  }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    AsyncScheduler* runner = nullptr;
    if constexpr (std::is_base_of_v<detail::TaskPromiseBase, P>) runner = h.promise()._scheduler;
    auto [scheduler, key] = detail::RegisterWait(runner, std::move(_spec), std::move(_token), h);
    _scheduler = scheduler;
    _key = key;
  }
  auto await_resume() {
    if (_scheduler) _outcome = std::exchange(_scheduler, nullptr)->Take(_key, _error);
    if (_outcome == detail::WaitOutcome::Faulted) std::rethrow_exception(_error);
    if constexpr (Throws) {
      if (_outcome == detail::WaitOutcome::Cancelled) throw OperationCanceledException();
    } else {
      return _outcome == detail::WaitOutcome::Cancelled;
    }
  }

 private:
  detail::WaitSpec _spec;
  CancellationToken _token;
  AsyncScheduler* _scheduler = nullptr;  // set while registered
  detail::WaitKey _key;
  detail::WaitOutcome _outcome = detail::WaitOutcome::Completed;
  std::exception_ptr _error;
};

FrameWait Delay(float seconds, CancellationToken token = {});
FrameWait Delay(float seconds, DelayType delayType, CancellationToken token = {});
FrameWait Delay(std::chrono::milliseconds time, CancellationToken token = {});
FrameWait Delay(std::chrono::milliseconds time, DelayType delayType, CancellationToken token = {});
FrameWait DelayFrame(int frames, CancellationToken token = {});
FrameWait NextFrame(CancellationToken token = {});
FrameWait Yield(CancellationToken token = {});
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace engine
