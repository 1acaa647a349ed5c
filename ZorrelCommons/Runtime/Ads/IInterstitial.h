#pragma once
// IInterstitial: the interstitial-ad facade.

namespace ZorrelCommons::Runtime::Ads {

class IInterstitial {
 public:
  virtual ~IInterstitial() = default;
  virtual void Show() = 0;
};

}  // namespace ZorrelCommons::Runtime::Ads
