/*
 * Fills the Locator's IBanner slot from Awake to OnDestroy; both calls must name the same
 * interface, or the slot would outlive the object.
 */
#include "ZorrelCommons/Runtime/Ads/ServiceBanner.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Ads {

using ZorrelCore::DependencyManagement::Locator;

void ServiceBanner::Awake() { Locator::Single<IBanner>().Attach(this); }
void ServiceBanner::OnDestroy() { Locator::Single<IBanner>().Detach(this); }

}  // namespace ZorrelCommons::Runtime::Ads
