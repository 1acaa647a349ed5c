#include "ZorrelCommons/Runtime/Ads/VMRewardedReady.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Ads/IRewarded.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Ads {

using ZorrelCore::DependencyManagement::Locator;

void VMRewardedReady::Awake() {
  IRewarded* rewarded = Locator::Resolve<IRewarded>();
  if (!rewarded) {
    engine::Debug::LogError("VMRewardedReady: no IRewarded is registered", this);
    return;
  }
  rewarded->Ready().AddListener(this, &VMRewardedReady::OnReady);
}

void VMRewardedReady::OnDestroy() {
  if (IRewarded* rewarded = Locator::Resolve<IRewarded>()) rewarded->Ready().RemoveListener(this, &VMRewardedReady::OnReady);
}

void VMRewardedReady::OnReady(const bool& ready) { gameObject()->SetActive(ready); }

}  // namespace ZorrelCommons::Runtime::Ads
