#include "ZorrelCommons/Runtime/Ads/VMRewardedReady.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Ads/IRewarded.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Ads {

using ZorrelCore::DependencyManagement::Locator;

bool VMRewardedReady::Subscribe() {
  IRewarded* rewarded = Locator::Resolve<IRewarded>();
  if (!rewarded) return false;
  _subscribed = true;
  rewarded->Ready().AddListener(this, &VMRewardedReady::OnReady);
  return true;
}

// The facade may come later in the same load: Start, after every object of the load woke, looks again.
void VMRewardedReady::Awake() { Subscribe(); }

void VMRewardedReady::Start() {
  if (!_subscribed && !Subscribe()) engine::Debug::LogError("VMRewardedReady: no IRewarded is registered", this);
}

void VMRewardedReady::OnDestroy() {
  if (IRewarded* rewarded = Locator::Resolve<IRewarded>()) rewarded->Ready().RemoveListener(this, &VMRewardedReady::OnReady);
}

void VMRewardedReady::OnReady(const bool& ready) { gameObject()->SetActive(ready); }

}  // namespace ZorrelCommons::Runtime::Ads
