#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"

namespace ZorrelCommons::Runtime::Analytics {

using ZorrelCore::DependencyManagement::Locator;

void ServiceAnalytics::Awake() { Locator::Single<ServiceAnalytics>().Attach(this); }
void ServiceAnalytics::OnDestroy() { Locator::Single<ServiceAnalytics>().Detach(this); }

}  // namespace ZorrelCommons::Runtime::Analytics
