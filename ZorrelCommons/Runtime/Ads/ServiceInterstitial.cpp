/*
 * Registers in Awake, so the interstitial runner, which looks the facade up from Update, finds it
 * whichever object of a load wakes first.
 */
#include "ZorrelCommons/Runtime/Ads/ServiceInterstitial.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Ads {

using ZorrelCore::DependencyManagement::Locator;

void ServiceInterstitial::Awake() { Locator::Single<IInterstitial>().Attach(this); }
void ServiceInterstitial::OnDestroy() { Locator::Single<IInterstitial>().Detach(this); }

}  // namespace ZorrelCommons::Runtime::Ads
