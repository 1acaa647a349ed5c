/*
 * Grants rewards synchronously: Show first restarts the interstitial timers, then runs the
 * callback before it returns.
 */
#include "ZorrelCommons/Runtime/Ads/ServiceRewarded.h"

#include "ZorrelCommons/Runtime/Ads/IInterstitialRunner.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Ads {

using ZorrelCore::DependencyManagement::Locator;

void ServiceRewarded::Awake() { Locator::Single<IRewarded>().Attach(this); }
void ServiceRewarded::OnDestroy() { Locator::Single<IRewarded>().Detach(this); }

void ServiceRewarded::Show(std::function<void()> callback) {
  // The runner is optional; without one the reward is still granted.
  if (IInterstitialRunner* runner = Locator::Resolve<IInterstitialRunner>()) runner->UpdateLastAd();
  // Invoking an empty std::function would throw.
  if (callback) callback();
}

}  // namespace ZorrelCommons::Runtime::Ads
