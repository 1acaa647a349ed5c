/*
 * Listens to its own visit channel from construction on and turns an Enter signal into a call that
 * shows the window.
 */
#include "ZorrelCommons/Runtime/Progression/ProgressionUITrigger.h"

#include "ZorrelCommons/Runtime/Progression/ModelUILevelProgression.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Progression {

ProgressionUITrigger::ProgressionUITrigger() {
  Publish("ChannelVisit", _channelVisit);
  _channelVisit.AddListener(this, &ProgressionUITrigger::OnVisit);
}

void ProgressionUITrigger::OnVisit(const Triggers::SignalTrigger& signal) {
  if (signal.State != Triggers::TriggerState::Enter) return;
  // Resolved on each entry, so a window registered after this trigger was built is still found;
  // without one the visit does nothing.
  if (auto* window = ZorrelCore::DependencyManagement::Locator::Resolve<ModelUILevelProgression>())
    window->Show(content.Get());
}

}  // namespace ZorrelCommons::Runtime::Progression
