#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZStepPool.h"

#include <utility>

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

std::shared_ptr<EZStep> EZStepPool::Get(EZAction action, float duration) {
  std::shared_ptr<EZStep> step;
  if (_stepPool.empty()) {
    step = std::make_shared<EZStep>();
  } else {
    step = std::move(_stepPool.back());
    _stepPool.pop_back();
  }
  step->Duration = duration;
  step->Action = std::move(action);
  step->kind = EZStep::Kind::Tween;
  step->predicate = nullptr;
  return step;
}

void EZStepPool::Remove(std::shared_ptr<EZStep> step) {
  if (!step) return;
  // Drop the callbacks now: their captures (handles, other sequences) should not wait for reuse.
  step->Action = nullptr;
  step->predicate = nullptr;
  _stepPool.push_back(std::move(step));
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
