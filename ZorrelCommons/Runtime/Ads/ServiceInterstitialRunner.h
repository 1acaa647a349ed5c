#pragma once
// ServiceInterstitialRunner: decides when an interstitial is due, registered under
// IInterstitialRunner while its object lives. Three timers (seconds of scaled game time) fall every
// frame, below 0 too; once all three are at or below 0 it asks the registered IInterstitial to Show,
// once, and asks again only after UpdateLastAd or AddCooldown has pushed a timer back up and that has
// run out in turn. The first one is due firstTimeout seconds after Start.
//
// The interstitial facade is needed: without one nothing is shown and an error is logged (once until
// one is found again).
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Ads/IInterstitialRunner.h"

namespace ZorrelCommons::Runtime::Ads {

class ServiceInterstitialRunner : public engine::Behaviour, public IInterstitialRunner {
 public:
  int firstTimeout = 90;
  int activeTimeout = 60;
  int idleTimeout = 90;
  int damageTimeout = 5;

  template <class V>
  void Fields(V& v) {
    v("firstTimeout", firstTimeout);
    v("activeTimeout", activeTimeout);
    v("idleTimeout", idleTimeout);
    v("damageTimeout", damageTimeout);
  }

  void AddCooldown() override {
    _timerDamage = static_cast<float>(damageTimeout);
    _asked = false;
  }
  void ResetIdle() override { _timerIdle = 0; }
  void UpdateLastAd() override {
    _timerActive = static_cast<float>(activeTimeout);
    _timerIdle = static_cast<float>(idleTimeout);
    _asked = false;
  }

  float TimerActive() const { return _timerActive; }
  float TimerIdle() const { return _timerIdle; }
  float TimerDamage() const { return _timerDamage; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float _timerActive = 0;
  float _timerIdle = 0;
  float _timerDamage = 0;
  bool _reportedMissing = false;
  // The due interstitial was asked for; not again until a timer is pushed back up.
  bool _asked = false;
};

}  // namespace ZorrelCommons::Runtime::Ads
