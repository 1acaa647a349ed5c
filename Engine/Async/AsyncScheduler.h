#pragma once
// AsyncScheduler: the world's runner of frame-loop waits (see FrameWait.h) and owner of forgotten
// tasks (see Task.h). It hooks into LoopPhase::Coroutines, which runs right after Update.
//
// Each pass visits the waits in registration order and resumes those that are due; a wait registered
// during a pass is first visited in the next one. A wait whose token has been cancelled is resumed
// with a cancellation in the first pass after the cancel (the same frame's pass when the cancel came
// before it), whether or not its time was up: cancelling never resumes or destroys a routine from
// inside the cancel call, so routines may cancel each other, or themselves, freely. Tokens are read
// in each pass, not called back, so a wait adds nothing to its token.
//
// When the world shuts down the scheduler destroys every routine still suspended, without resuming
// it: the locals' destructors run, nothing after the wait does.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/World.h"

namespace engine {

namespace detail {

enum class WaitKind : uint8_t { ScaledTime, UnscaledTime, Frame, NextPass, Until };
enum class WaitOutcome : uint8_t { Completed, Cancelled, Faulted };

// What one wait asks for, filled by the awaitable and handed to the scheduler on suspension.
struct WaitSpec {
  WaitKind kind = WaitKind::NextPass;
  double seconds = 0;
  int frames = 0;
  std::function<bool()> predicate;
};

struct WaitKey {
  uint32_t slot = 0;
  uint32_t generation = 0;
};

}  // namespace detail

class AsyncScheduler : public WorldService {
 public:
  explicit AsyncScheduler(World& world);
  ~AsyncScheduler() override;
  AsyncScheduler(const AsyncScheduler&) = delete;
  AsyncScheduler& operator=(const AsyncScheduler&) = delete;

  // Waits registered and not yet resumed.
  size_t pendingCount() const { return _slots.size() - _freeSlots.size(); }
  // Forgotten tasks that have not finished.
  size_t runningCount() const { return _roots.size() - _freeRoots.size(); }

  // ---- used by the awaitables and by Task ----
  detail::WaitKey Add(detail::WaitSpec spec, CancellationToken token, std::coroutine_handle<> handle);
  // The outcome of a resumed wait; frees its slot. `error` receives a failed predicate's exception.
  detail::WaitOutcome Take(detail::WaitKey key, std::exception_ptr& error);
  // Drops a wait whose routine is being destroyed.
  void Release(detail::WaitKey key);

  bool shuttingDown() const { return _shuttingDown; }
  uint32_t AddRoot(std::coroutine_handle<> handle);
  void RemoveRoot(uint32_t slot);

 private:
  enum class State : uint8_t { Free, Pending, Resumed };
  struct Waiter {
    std::coroutine_handle<> handle;
    CancellationToken token;
    std::function<bool()> predicate;
    std::exception_ptr error;
    double seconds = 0;
    double elapsed = 0;
    int64_t frame = 0;  // frame of registration, or the frame a frame wait is due in
    uint32_t generation = 0;
    detail::WaitKind kind = detail::WaitKind::NextPass;
    State state = State::Free;
    detail::WaitOutcome outcome = detail::WaitOutcome::Completed;
  };

  void Pass();
  bool IsDue(uint32_t slot, const TimeState& time);
  void Free(uint32_t slot);

  World& _world;
  int _hook = 0;
  bool _inPass = false;
  bool _shuttingDown = false;
  std::vector<Waiter> _slots;
  std::vector<uint32_t> _freeSlots;
  std::vector<detail::WaitKey> _order;  // registration order; stale keys are dropped after each pass
  std::vector<std::coroutine_handle<>> _roots;
  std::vector<uint32_t> _freeRoots;
};

}  // namespace engine
