#pragma once
// SignalTrigger: one presence event between a trigger area and an invoker, made anew for each
// emission and sent, the same object, to the area's model channel and then the invoker's.
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::Triggers {

class TriggerArea;
class TriggerInvoker;

enum class TriggerState { Enter = 0, Stay = 1, Exit = 2 };

struct SignalTrigger {
  // Either reads null once its object is gone (an invoker destroyed inside an area leaves with one).
  const engine::Ref<TriggerArea> Area;
  const engine::Ref<TriggerInvoker> Invoker;
  const TriggerState State;
};

}  // namespace ZorrelCommons::Runtime::Triggers
