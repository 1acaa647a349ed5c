/*
 * Joins the locator's set while enabled, which is how areas find this invoker, and passes their
 * signals to its bound channel until a channel lookup comes back empty.
 */
#include "ZorrelCommons/Runtime/Triggers/TriggerInvoker.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Triggers {

using ZorrelCore::DependencyManagement::Locator;

void TriggerInvoker::OnEnable() { Locator::Filter<TriggerInvoker>().Add(this); }

void TriggerInvoker::OnDisable() { Locator::Filter<TriggerInvoker>().Remove(this); }

void TriggerInvoker::Emit(const SignalTrigger& signal) {
  if (_missing) return;
  if (auto* channel = Channel()) channel->Invoke(signal);
  else _missing = true;
}

}  // namespace ZorrelCommons::Runtime::Triggers
