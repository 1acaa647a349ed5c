#pragma once
// IInterstitialRunner: what decides when an interstitial is due. Modules push its timers back:
// AddCooldown after damage, ResetIdle when the player acts, UpdateLastAd after any ad.

namespace ZorrelCommons::Runtime::Ads {

class IInterstitialRunner {
 public:
  virtual ~IInterstitialRunner() = default;
  virtual void AddCooldown() = 0;
  virtual void ResetIdle() = 0;
  virtual void UpdateLastAd() = 0;
};

}  // namespace ZorrelCommons::Runtime::Ads
