#pragma once
// ServiceAnalytics: where framework modules report analytics, registered under its own type while its
// object lives. It passes each event object to every provider in the provider set, newest first; an
// exception from a provider ends the pass and reaches the caller. With no provider nothing happens.
//
//   if (auto* analytics = Locator::Resolve<ServiceAnalytics>()) analytics->Send(QuestCompleted{...});
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Analytics/AAnalyticsProvider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Analytics {

class ServiceAnalytics : public engine::Behaviour {
 public:
  template <class T>
  void Send(const T& event) {
    for (AAnalyticsProvider* provider : ZorrelCore::DependencyManagement::Locator::Filter<AAnalyticsProvider>())
      provider->Send(event);
  }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ZorrelCommons::Runtime::Analytics
