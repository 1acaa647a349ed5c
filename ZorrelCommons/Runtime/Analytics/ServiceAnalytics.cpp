/*
 * Registers the service and turns an exception caught in Send's provider loop into a log entry.
 */
#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"

#include <string>
#include <typeinfo>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeName.h"

namespace ZorrelCommons::Runtime::Analytics {

using ZorrelCore::DependencyManagement::Locator;

void ServiceAnalytics::Awake() { Locator::Single<ServiceAnalytics>().Attach(this); }
void ServiceAnalytics::OnDestroy() { Locator::Single<ServiceAnalytics>().Detach(this); }

void ServiceAnalytics::ReportFailure(const AAnalyticsProvider& provider, const std::exception_ptr& error) {
  // Kept when the thrown object is not a std::exception, for example an int.
  std::string what = "unknown exception";
  try {
    // Rethrowing is how the stored exception's type is recovered; both handlers end here, so
    // Send's loop goes on.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  engine::Debug::LogError("ServiceAnalytics: the provider " + engine::ShortTypeName(typeid(provider)) +
                              " failed to send an event: " + what,
                          &provider);
}

}  // namespace ZorrelCommons::Runtime::Analytics
