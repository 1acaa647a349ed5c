#pragma once
// Recycled steps, so that a tween costs no step allocation once the pool has warmed up. Steps of
// unlooped sequences come back here when they finish; cleared or fast-forwarded ones do not. One pool
// per world; it grows without bound.
#include <memory>
#include <vector>

#include "Engine/Core/World.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZStep.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

class EZStepPool : public engine::WorldService {
 public:
  explicit EZStepPool(engine::World&) { _stepPool.reserve(127); }
  static EZStepPool& Current() { return engine::World::Current().Service<EZStepPool>(); }

  std::shared_ptr<EZStep> Get(EZAction action, float duration);
  void Remove(std::shared_ptr<EZStep> step);

  int pooledCount() const { return static_cast<int>(_stepPool.size()); }

 private:
  std::vector<std::shared_ptr<EZStep>> _stepPool;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
