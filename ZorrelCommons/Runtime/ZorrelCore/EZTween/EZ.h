#pragma once
// EZ: the framework's small tween sequencer. A sequence is a queue of timed steps run strictly one
// after another; each step's action (optional) gets the step's progress every tick.
//
//   _ez = EZ::Spawn();
//   _ez->Tween(0.3f, [target = Ref<Transform>(transform())](EZData d) { ... d.BackOut() ... })
//       .Delay(1)
//       .Call([](EZData) { ... });
//
// Every builder appends one step at the tail and returns the same sequence; they may be called while
// it runs (the new step waits behind the others). Appending starts the sequence when it is idle; it
// is ticked once per frame after the late updates, in real time (see EZRunner), first at the next such
// point. Each tick:
//   - the head step's elapsed time is now minus the time it started;
//   - while it is under the step's duration the action gets Linear = elapsed / duration, and the tick
//     ends;
//   - otherwise the action gets Linear exactly 1 and Time = duration, the next step starts where this
//     one was due to end (a late frame carries its overshoot, so a chain neither loses nor gains time),
//     and the tick goes on with it. Several short steps may finish in one tick; a step shorter than a
//     frame may get only its final call.
//
// Loop() marks a point: once reached, every finished step (the marker too) goes back to the tail, so
// the marker and what follows repeat until Clear, Forward or Unloop. A loop needs a step that takes
// time: one whose steps all take none is stopped (cleared) with a warning instead of hanging the frame.
//
// An action or predicate that throws during a tick clears the sequence and logs the warning
// "EZ interrupted. <error text>"; nobody else is told.
//
// Nothing ties a sequence to a scene object: capture Ref handles in actions, and Clear (or Forward)
// the sequence before replacing it and when the owner is disabled.
//
// An action may clear the sequence and build a new one on it, also in its final call: the new steps
// are kept, and start counting their time from that moment.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZStep.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

class EZ : public std::enable_shared_from_this<EZ> {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr float DefaultDuration = 0.3f;
  static constexpr float YieldDuration = 0.001f;

  // Use Spawn.
  explicit EZ(Key) {}
  EZ(const EZ&) = delete;
  EZ& operator=(const EZ&) = delete;

  static std::shared_ptr<EZ> Spawn();

  // A negative or NaN duration is logged and taken as 0.
  EZ& Tween(float duration, EZAction action = nullptr);
  EZ& Tween(EZAction action) { return Tween(DefaultDuration, std::move(action)); }
  // Runs once, with Linear 1, when reached.
  EZ& Call(EZAction action) { return Tween(0, std::move(action)); }
  EZ& Delay(float duration) { return Tween(duration); }
  EZ& Yield() { return Tween(YieldDuration); }
  // Holds the sequence until predicate answers true (asked once per tick); the next step counts its
  // time from that tick.
  EZ& Wait(std::function<bool()> predicate);
  EZ& Loop();
  // Ends a loop: the loop markers are taken out, so the steps left run once more and the sequence
  // then stops.
  EZ& Unloop();

  // Jumps to the end: the sequence is cleared, then the action of every step that was queued runs
  // once, in order, with Linear 1 and Time equal to its duration. Waits are skipped (there is nothing
  // to show). Steps that those actions add are kept and run as usual.
  void Forward();
  // Drops every step; the sequence is idle until something is appended again.
  void Clear();

  bool isRunning() const { return _run; }
  bool isLooped() const { return _isLooped; }
  int stepCount() const { return static_cast<int>(_queue.size()); }

 private:
  friend class EZRunner;
  EZ& Append(std::shared_ptr<EZStep> step);
  void Run();
  void Tick(double now);
  // Takes the finished head step off: to the tail while looped, else back to the pool.
  void GoNext(const std::shared_ptr<EZStep>& finished);

  std::deque<std::shared_ptr<EZStep>> _queue;
  // Seconds of real time at which the head step started. Double: a float would stop moving by short
  // steps after a day or so of play.
  double _stepOrigin = 0;
  bool _isLooped = false;
  bool _run = false;
  // Bumped by Clear, so a tick can tell that an action replaced the steps under it.
  uint32_t _generation = 0;
  std::weak_ptr<const char> _runner;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
