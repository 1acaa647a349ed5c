#pragma once
// ModelStackWorker: a hired walker that carries items between batches. Its pile (on itself or a
// child) loads and unloads through the ordinary batch zones; the worker only decides, every frame
// when the walker asks for its Target, where to stand: at a source's pop point, a target's push point,
// its chill spot or the recycle point. Its agent's speed follows `channelSpeed`.
#include <unordered_set>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Navigation/ModelNavigationWalker.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionChannel.h"
#include "ZorrelCommons/Runtime/Stacking/SWorkerStates.h"
#include "ZorrelCommons/Runtime/ZorrelCore/StateMachine/FSM.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStack;
class StackableDefinition;

class ModelStackWorker : public Navigation::ModelNavigationWalker {
 public:
  std::vector<engine::Ref<StackableDefinition>> loadVariants;
  float patienceSeconds = 5;
  Progression::ProgressionChannel<float> channelSpeed;

  template <class V>
  void Fields(V& v) {
    v("loadVariants", loadVariants);
    v("patienceSeconds", patienceSeconds);
    v("channelSpeed", channelSpeed);
  }

  ModelStackWorker();

  void Init(engine::Transform* spawnPoint, engine::Transform* chillPoint, engine::Transform* recyclePoint);
  engine::Vector3 Target() override;

  ModelStack* Stack();
  engine::Transform* ChillPoint() const { return _chillPoint.Get(); }
  engine::Transform* RecyclePoint() const { return _recyclePoint.Get(); }
  // Null before Init.
  SWorkerAbstract* State() const { return _started ? _fsm.State().get() : nullptr; }
  // The kinds for which the enabled targets together have free room.
  std::unordered_set<const StackableDefinition*> NeededKinds();
  bool CanLoad(const StackableDefinition* kind) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSpeedLevel(const int&);

  ZorrelCore::StateMachine::FSM<ModelStackWorker, SWorkerAbstract> _fsm;
  bool _started = false;
  engine::Ref<ModelStack> _stack;
  engine::Ref<engine::Transform> _chillPoint;
  engine::Ref<engine::Transform> _recyclePoint;
};

}  // namespace ZorrelCommons::Runtime::Stacking
