#pragma once
// ServiceAnalytics: where framework modules report analytics, registered under its own type while its
// object lives. It passes each event object to every provider in the provider set, newest first; a
// provider that throws is logged and the others still get the event (the caller hears nothing of it).
// With no provider nothing happens.
//
//   if (auto* analytics = Locator::Resolve<ServiceAnalytics>()) analytics->Send(QuestCompleted{...});
#include <exception>

#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Analytics/AAnalyticsProvider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Analytics {

class ServiceAnalytics : public engine::Behaviour {
 public:
  template <class T>
  void Send(const T& event) {
    for (AAnalyticsProvider* provider : ZorrelCore::DependencyManagement::Locator::Filter<AAnalyticsProvider>()) {
      try {
        provider->Send(event);
      } catch (...) {
        ReportFailure(*provider, std::current_exception());
      }
    }
  }

  void Awake() override;
  void OnDestroy() override;

 private:
  static void ReportFailure(const AAnalyticsProvider& provider, const std::exception_ptr& error);
};

}  // namespace ZorrelCommons::Runtime::Analytics
