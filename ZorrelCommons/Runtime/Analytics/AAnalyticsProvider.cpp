/*
 * Maintains the provider set that ServiceAnalytics walks on each Send.
 */
#include "ZorrelCommons/Runtime/Analytics/AAnalyticsProvider.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Analytics {

using ZorrelCore::DependencyManagement::Locator;

// Runs again on re-enabling without a Remove between, so Add can meet a provider already in the
// set.
void AAnalyticsProvider::OnEnable() { Locator::Filter<AAnalyticsProvider>().Add(this); }
void AAnalyticsProvider::OnDestroy() { Locator::Filter<AAnalyticsProvider>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Analytics
