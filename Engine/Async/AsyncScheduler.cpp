/*
 * Runs frame-loop waits from slots that are recycled through a free list, and owns the frames of
 * forgotten tasks through a similar table of roots. A wait enters through Add, is resumed by Pass
 * once it is due or cancelled, and gives its slot back through Take, or through Release when its
 * routine is destroyed first. Keys pair a slot with a generation, so a key kept after its slot was
 * freed no longer matches. Resumed routines and predicates can call back in and grow the vectors,
 * so references into them are fetched again after such calls.
 */
#include "Engine/Async/AsyncScheduler.h"

#include <utility>

namespace engine {

namespace {
// Float frame times rarely sum to a deadline exactly; a wait this close to its end counts as done.
constexpr double kDeadlineSlack = 1e-6;
}  // namespace

AsyncScheduler::AsyncScheduler(World& world) : _world(world) {
  _hook = world.AddHook(LoopPhase::Coroutines, [this] { Pass(); });
}

AsyncScheduler::~AsyncScheduler() {
  // Set before any frame is destroyed: a task forgotten by a destructor below is then destroyed by
  // StartRoot instead of being added as a new root.
  _shuttingDown = true;
  _world.RemoveHook(_hook);
  // Destroying a root destroys the tasks it awaits, and their waits release their slots.
  for (size_t i = 0; i < _roots.size(); ++i) {
    // The entry is emptied before the destroy, so code run by the frame's destructors finds no
    // handle here.
    std::coroutine_handle<> h = std::exchange(_roots[i], {});
    if (h) h.destroy();
  }
}

detail::WaitKey AsyncScheduler::Add(detail::WaitSpec spec, CancellationToken token, std::coroutine_handle<> handle) {
  uint32_t slot;
  if (!_freeSlots.empty()) {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  const int64_t frame = _world.time().frameCount;
  Waiter& w = _slots[slot];
  w.handle = handle;
  w.token = std::move(token);
  w.predicate = std::move(spec.predicate);
  w.error = nullptr;
  w.seconds = spec.seconds;
  w.elapsed = 0;
  // A frame wait stores its due frame: 3 frames asked for in frame 10 gives 13. Other kinds store
  // the current frame, which IsDue compares for the timed ones.
  w.frame = spec.kind == detail::WaitKind::Frame ? frame + spec.frames : frame;
  w.kind = spec.kind;
  w.state = State::Pending;
  w.outcome = detail::WaitOutcome::Completed;
  detail::WaitKey key{slot, w.generation};
  _order.push_back(key);
  return key;
}

detail::WaitOutcome AsyncScheduler::Take(detail::WaitKey key, std::exception_ptr& error) {
  // A key whose slot has been freed since reads as a cancellation, and error is left untouched.
  if (key.slot >= _slots.size() || _slots[key.slot].generation != key.generation) return detail::WaitOutcome::Cancelled;
  Waiter& w = _slots[key.slot];
  detail::WaitOutcome outcome = w.outcome;
  error = std::move(w.error);
  Free(key.slot);
  return outcome;
}

void AsyncScheduler::Release(detail::WaitKey key) {
  if (key.slot < _slots.size() && _slots[key.slot].generation == key.generation &&
      _slots[key.slot].state != State::Free)
    Free(key.slot);
}

void AsyncScheduler::Free(uint32_t slot) {
  Waiter& w = _slots[slot];
  w.handle = {};
  w.token = {};
  w.predicate = nullptr;
  w.error = nullptr;
  w.state = State::Free;
  // Outdates every key handed out for this slot, including one still in _order. After generation 5
  // is freed, the next user of the slot gets 6, and a late Release with 5 does nothing.
  ++w.generation;
  _freeSlots.push_back(slot);
}

uint32_t AsyncScheduler::AddRoot(std::coroutine_handle<> handle) {
  if (!_freeRoots.empty()) {
    uint32_t slot = _freeRoots.back();
    _freeRoots.pop_back();
    _roots[slot] = handle;
    return slot;
  }
  _roots.push_back(handle);
  return static_cast<uint32_t>(_roots.size() - 1);
}

void AsyncScheduler::RemoveRoot(uint32_t slot) {
  if (slot >= _roots.size() || !_roots[slot]) return;
  _roots[slot] = {};
  _freeRoots.push_back(slot);
}

// Not a pure test: timed waits add this frame's time on each call, so a wait must be asked once
// per pass.
bool AsyncScheduler::IsDue(uint32_t slot, const TimeState& time) {
  Waiter& w = _slots[slot];
  switch (w.kind) {
    case detail::WaitKind::ScaledTime:
    case detail::WaitKind::UnscaledTime:
      // Counting starts with the frame after the one the wait was made in.
      if (w.frame == time.frameCount) return false;
      w.elapsed += static_cast<double>(w.kind == detail::WaitKind::ScaledTime ? time.deltaTime : time.unscaledDeltaTime);
      // With 0.5 seconds asked and 0.4999995 summed, the slack makes the wait due now rather than
      // a frame later.
      return w.elapsed + kDeadlineSlack >= w.seconds;
    case detail::WaitKind::Frame:
      return time.frameCount >= w.frame;
    case detail::WaitKind::NextPass:
      return true;
    case detail::WaitKind::Until: {
      // The predicate may start tasks that add waits (and move the slots): call it from a local.
      const uint32_t generation = w.generation;
      std::function<bool()> predicate = std::move(w.predicate);
      bool done = false;
      std::exception_ptr error;
      try {
        done = predicate();
      } catch (...) {
        error = std::current_exception();
        // A throwing predicate counts as due, so that the routine is resumed and Take can hand it
        // the exception.
        done = true;
      }
      Waiter& again = _slots[slot];
      // The predicate caused its own wait to be released; the slot may already belong to another
      // wait, so nothing is written to it.
      if (again.generation != generation) return false;
      again.predicate = std::move(predicate);
      if (error) {
        again.outcome = detail::WaitOutcome::Faulted;
        again.error = std::move(error);
      }
      return done;
    }
  }
  return false;
}

void AsyncScheduler::Pass() {
  if (_inPass) return;
  _inPass = true;
  const TimeState& time = _world.time();
  // Fixed before the loop: waits appended by resumed routines lie past count and are left for the
  // next pass.
  const size_t count = _order.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied, because a resume can append to _order and move its storage.
    const detail::WaitKey key = _order[i];
    if (_slots[key.slot].generation != key.generation || _slots[key.slot].state != State::Pending) continue;
    if (_slots[key.slot].token.IsCancellationRequested()) _slots[key.slot].outcome = detail::WaitOutcome::Cancelled;
    else if (!IsDue(key.slot, time)) continue;
    Waiter& w = _slots[key.slot];
    // Checked again because a predicate run by IsDue may have released this wait.
    if (w.generation != key.generation || w.state != State::Pending) continue;
    // Marked before resuming, so the compaction below drops the key even if the slot has not been
    // taken yet.
    w.state = State::Resumed;
    std::coroutine_handle<> handle = w.handle;  // resuming may move the slots
    handle.resume();
  }
  // Stable compaction over the whole list, including waits added during this pass, so registration
  // order holds.
  size_t kept = 0;
  for (const detail::WaitKey& key : _order)
    if (_slots[key.slot].generation == key.generation && _slots[key.slot].state == State::Pending) _order[kept++] = key;
  _order.resize(kept);
  _inPass = false;
}

}  // namespace engine
