#pragma once
// ServiceInterstitial: the local interstitial facade, registered under IInterstitial while its object
// lives. There is no ad to show, so Show does nothing.
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Ads/IInterstitial.h"

namespace ZorrelCommons::Runtime::Ads {

class ServiceInterstitial : public engine::Behaviour, public IInterstitial {
 public:
  void Show() override {}

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ZorrelCommons::Runtime::Ads
