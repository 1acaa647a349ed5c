/*
 * Builders append pooled steps to a queue, and an append on an idle sequence starts it and makes
 * sure the runner has it listed. The runner then calls Tick once per frame, which works on the
 * head step and lets GoNext retire it. Callbacks run in the middle of Tick and may change the
 * queue, so Clear bumps a generation that Tick compares before it retires a step.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "Engine/Core/Debug.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZRunner.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZStepPool.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

std::shared_ptr<EZ> EZ::Spawn() { return std::make_shared<EZ>(Key{}); }

EZ& EZ::Tween(float duration, EZAction action) {
  if (!(duration >= 0)) {
    engine::Debug::LogError("EZ.Tween: a duration must be 0 or more, got " + std::to_string(duration) + "; using 0");
    duration = 0;
  }
  return Append(EZStepPool::Current().Get(std::move(action), duration));
}

EZ& EZ::Wait(std::function<bool()> predicate) {
  if (!predicate) {
    engine::Debug::LogError("EZ.Wait: the condition is empty; not waiting");
    return *this;
  }
  std::shared_ptr<EZStep> step = EZStepPool::Current().Get(nullptr, std::numeric_limits<float>::max());
  step->kind = EZStep::Kind::Wait;
  step->predicate = std::move(predicate);
  return Append(std::move(step));
}

EZ& EZ::Loop() {
  // With a duration of 0 the marker finishes in the tick that reaches it, so it adds no time to a
  // pass of the loop.
  std::shared_ptr<EZStep> step = EZStepPool::Current().Get(nullptr, 0);
  step->kind = EZStep::Kind::LoopMarker;
  return Append(std::move(step));
}

EZ& EZ::Unloop() {
  _isLooped = false;
  std::erase_if(_queue, [](const std::shared_ptr<EZStep>& step) { return step->kind == EZStep::Kind::LoopMarker; });
  return *this;
}

void EZ::Forward() {
  const std::shared_ptr<EZ> self = shared_from_this();  // an action may drop its owner's handle
  std::deque<std::shared_ptr<EZStep>> steps;
  // The steps are moved out before Clear, so whatever the actions append lands in an empty queue
  // and is not run by the loop below.
  steps.swap(_queue);
  Clear();
  for (const std::shared_ptr<EZStep>& step : steps)
    if (step->kind == EZStep::Kind::Tween && step->Action) step->Action(EZData{*this, 1.0f, step->Duration});
}

void EZ::Clear() {
  _queue.clear();
  _isLooped = false;
  _run = false;
  ++_generation;
}

EZ& EZ::Append(std::shared_ptr<EZStep> step) {
  _queue.push_back(std::move(step));
  Run();
  return *this;
}

void EZ::Run() {
  if (_run) return;
  EZRunner& runner = EZRunner::Current();
  _run = true;
  _stepOrigin = runner.Now();
  // The handle expires once the runner has dropped this sequence or is itself gone. A sequence
  // cleared and refilled while still listed is therefore not added twice, which would tick it
  // twice per frame.
  if (_runner.expired()) runner.Add(shared_from_this());
}

void EZ::Tick(double now) {
  const std::shared_ptr<EZ> self = shared_from_this();
  try {
    // Steps finished in a row, while looped, without time moving on.
    size_t idle = 0;
    for (;;) {
      if (_queue.empty()) {
        _run = false;
        return;
      }
      // Held here so that an action clearing the queue does not free the step it is running in.
      const std::shared_ptr<EZStep> step = _queue.front();
      const uint32_t generation = _generation;

      if (step->kind == EZStep::Kind::Wait) {
        // A predicate may clear the sequence and still answer true; the new steps must then keep
        // their own start time.
        if (step->predicate() && generation == _generation) {
          _stepOrigin = now;
          GoNext(step);
        }
        return;
      }

      // An origin later than now counts as 0 elapsed instead of giving negative progress.
      const float elapsed = static_cast<float>(std::max(0.0, now - _stepOrigin));
      // A step of duration 0 never enters this branch, so the division below has a nonzero
      // divisor.
      if (elapsed < step->Duration) {
        if (step->Action) step->Action(EZData{*this, elapsed / step->Duration, elapsed});
        return;
      }

      if (step->kind == EZStep::Kind::LoopMarker) _isLooped = true;
      else if (step->Action) step->Action(EZData{*this, 1.0f, step->Duration});
      if (generation != _generation) return;  // the action cleared the steps, and may have queued new ones

      const double origin = _stepOrigin;
      // With origin 10.0, duration 0.3 and now 10.35, the next step starts at 10.3 and already has
      // 0.05 elapsed in this same tick.
      _stepOrigin += step->Duration;
      GoNext(step);
      // A marker and one step of duration 0 make a queue of 2: marker, step and marker again bring
      // idle to 3, which stops the loop. A step that moves the origin sets the count back to 0.
      idle = (_isLooped && _stepOrigin <= origin) ? idle + 1 : 0;
      if (idle > _queue.size()) {
        Clear();
        engine::Debug::LogWarning("EZ loop stopped: none of its steps takes time");
        return;
      }
    }
  } catch (const std::exception& error) {
    // This leaves _run false, so the runner drops the sequence at the end of its pass.
    Clear();
    engine::Debug::LogWarning(std::string("EZ interrupted. ") + error.what());
  } catch (...) {
    Clear();
    engine::Debug::LogWarning("EZ interrupted. unknown error");
  }
}

void EZ::GoNext(const std::shared_ptr<EZStep>& finished) {
  if (_queue.empty() || _queue.front() != finished) return;
  _queue.pop_front();
  if (_isLooped) _queue.push_back(finished);
  else EZStepPool::Current().Remove(finished);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
