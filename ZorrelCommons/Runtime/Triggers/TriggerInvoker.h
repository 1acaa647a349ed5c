#pragma once
// TriggerInvoker: what trigger areas look for. While enabled it is in the world's set of invokers;
// each area that finds its position inside sends Enter, then Stay every frame, then Exit, to the
// channel of the model above it (`property`) after the area's own.
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Triggers {

class TriggerInvoker : public ZorrelCore::MVVM::AViewModelChannel<SignalTrigger> {
 public:
  // Raises the bound model channel; nothing when the binding found none.
  void Emit(const SignalTrigger& signal);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _missing = false;  // the lookup failed once: not asked (and warned) again every frame
};

}  // namespace ZorrelCommons::Runtime::Triggers
