/*
 * Turns pointer events into a tint and a reward request. Press and release only change the tint;
 * the click looks the facade up afresh and hands it a callback that raises the channel.
 */
#include "ZorrelCommons/Runtime/Ads/VMRewardedClick.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Ads/IRewarded.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Ads {

using ZorrelCore::DependencyManagement::Locator;

void VMRewardedClick::OnPointerDown(engine::PointerEventData*) { _renderer.Press(*this); }
void VMRewardedClick::OnPointerUp(engine::PointerEventData*) { _renderer.Release(*this); }

void VMRewardedClick::OnPointerClick(engine::PointerEventData*) {
  IRewarded* rewarded = Locator::Resolve<IRewarded>();
  if (!rewarded) {
    engine::Debug::LogError("VMRewardedClick: no IRewarded is registered", this);
    return;
  }
  // A real network may grant the reward frames later, after the button is gone.
  rewarded->Show([self = engine::Ref<VMRewardedClick>(this)] {
    // The Ref yields null once the button is destroyed, so a late grant raises nothing, where a
    // captured raw pointer would dangle.
    if (VMRewardedClick* click = self.Get())
      if (auto* channel = click->Channel()) channel->Invoke();
  });
}

}  // namespace ZorrelCommons::Runtime::Ads
