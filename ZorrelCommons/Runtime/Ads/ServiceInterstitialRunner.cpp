/*
 * Counts the timers down in Update and looks the interstitial facade up only when an ad is due.
 * The _asked latch set here is cleared by AddCooldown and UpdateLastAd, not by ResetIdle.
 */
#include "ZorrelCommons/Runtime/Ads/ServiceInterstitialRunner.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/Ads/IInterstitial.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Ads {

using ZorrelCore::DependencyManagement::Locator;

void ServiceInterstitialRunner::Awake() { Locator::Single<IInterstitialRunner>().Attach(this); }
void ServiceInterstitialRunner::OnDestroy() { Locator::Single<IInterstitialRunner>().Detach(this); }

void ServiceInterstitialRunner::Start() { _timerActive = static_cast<float>(firstTimeout); }

void ServiceInterstitialRunner::Update() {
  const float dt = engine::Time::deltaTime();
  _timerActive -= dt;
  _timerIdle -= dt;
  _timerDamage -= dt;
  if (_asked || _timerActive > 0 || _timerIdle > 0 || _timerDamage > 0) return;
  IInterstitial* interstitial = Locator::Resolve<IInterstitial>();
  if (!interstitial) {
    // The timers stay run out and _asked stays false, so the lookup repeats next frame.
    if (!_reportedMissing) engine::Debug::LogError("ServiceInterstitialRunner: no IInterstitial is registered", this);
    _reportedMissing = true;
    return;
  }
  _reportedMissing = false;
  // Set before Show, so a facade that calls UpdateLastAd from inside Show leaves the latch
  // cleared.
  _asked = true;
  interstitial->Show();
}

}  // namespace ZorrelCommons::Runtime::Ads
