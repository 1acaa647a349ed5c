#pragma once
// The stack worker's states. Each is made fresh on entry, so its fields start at none or 0.
//   SWorkerStep     dispatch: an empty pile goes to collect, a loaded one to deliver
//   SWorkerCollect  heads for the fullest source of a kind some target still has room for, else idles
//                   near the chill point; done when full, or when holding something and the source dried
//   SWorkerDeliver  heads for the best target for a kind on board; with none for `patienceSeconds`
//                   (counted from the start of the delivery) it heads for the recycle point
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/ZorrelCore/StateMachine/AState.h"

namespace ZorrelCommons::Runtime::Stacking {

class BatchWorkerSource;
class BatchWorkerTarget;
class ModelStackWorker;

class SWorkerAbstract : public ZorrelCore::StateMachine::AState<ModelStackWorker, SWorkerAbstract> {
 public:
  // Where the walker should go this frame; the worker's own position by default.
  virtual engine::Vector3 GetTarget();
};

class SWorkerStep : public SWorkerAbstract {
 public:
  void Enter() override;
};

class SWorkerCollect : public SWorkerAbstract {
 public:
  engine::Ref<BatchWorkerSource> Source;
  engine::Vector3 ChillOffset;

  void Enter() override;
  engine::Vector3 GetTarget() override;
};

class SWorkerDeliver : public SWorkerAbstract {
 public:
  engine::Ref<BatchWorkerTarget> Current;
  float LastAction = 0;
  float PatienceFull = 0;

  void Enter() override;
  engine::Vector3 GetTarget() override;
};

}  // namespace ZorrelCommons::Runtime::Stacking
