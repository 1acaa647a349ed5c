#pragma once
// TriggerArea: a presence test that stands in for physics trigger callbacks. Each frame while enabled
// it reads the world bounds of its collider (the first on its object or below, inactive ones
// included) and tests the position of every enabled TriggerInvoker, newest first, faces counting as
// inside: Enter when one comes in, Stay every frame it stays, Exit when it leaves. Each signal goes to
// the model channel bound to the area (`property`), then to the invoker's.
//
// An invoker that is disabled or destroyed while inside leaves with an Exit from the area's next
// pass, one such invoker per pass (the earliest to have entered first). A disabled area keeps who is
// inside: when enabled again those still inside get Stay, not a second Enter. An area destroyed with
// invokers inside sends each of them its Exit.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerInvoker.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Triggers {

class TriggerArea : public ZorrelCore::MVVM::AViewModelChannel<SignalTrigger> {
 public:
  // Looked up on first use.
  engine::Collider* Hitbox();
  // In the order they entered.
  const std::vector<engine::Ref<TriggerInvoker>>& InvokersInside() const { return _invokersInside; }
  bool IsInside(TriggerInvoker* invoker) const;

  void Update() override;
  // Every invoker still inside hears its Exit: no later pass of this area will send it.
  void OnDestroy() override;

 private:
  void Emit(TriggerInvoker* invoker, TriggerState state);

  engine::Ref<engine::Collider> _hitbox;
  // Few at a time; a list keeps the stale sweep's order fixed.
  std::vector<engine::Ref<TriggerInvoker>> _invokersInside;
  bool _missing = false;  // as TriggerInvoker's
};

}  // namespace ZorrelCommons::Runtime::Triggers
