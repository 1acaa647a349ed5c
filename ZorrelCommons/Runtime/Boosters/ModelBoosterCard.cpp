/*
 * Runs one card's offer countdown and publishes what its view shows. Awake copies the booster's
 * icon and title and hooks up the button; while enabled, the card sits in the set that the emitter
 * and the runner go through. The emitter starts an offer through ShowOffer, OnActivate ends it and
 * adds time to the booster, and Tick carries both countdowns into the observables.
 */
#include "ZorrelCommons/Runtime/Boosters/ModelBoosterCard.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/Debug.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Boosters {

using ZorrelCore::DependencyManagement::Locator;

ModelBoosterCard::ModelBoosterCard() {
  Publish("Icon", Icon);
  Publish("Title", Title);
  Publish("Collapse", Collapse);
  Publish("BoosterActive", BoosterActive);
  Publish("OfferActive", OfferActive);
  Publish("BoosterEstimate", BoosterEstimate);
  Publish("OfferProgress", OfferProgress);
  Publish("BtnActivate", BtnActivate);
}

std::string ModelBoosterCard::FormatEstimate(float seconds) {
  // Floored, so a started second is not shown: 125.7 becomes 125, then 125 / 60 = 2 and 125 % 60 =
  // 5 give "02:05".
  const long long whole = static_cast<long long>(std::floor(seconds));
  char text[32];
  // Past an hour the hours show too; minutes alone would read 61 minutes as one.
  if (whole >= 3600)
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
  return text;
}

void ModelBoosterCard::Awake() {
  if (Booster* b = booster.Get()) {
    Icon.SetValue(b->icon);
    Title.SetValue(b->title);
  } else {
    engine::Debug::LogError("ModelBoosterCard: no booster is set", this);
  }
  BtnActivate.AddListener(this, &ModelBoosterCard::OnActivate);
}

void ModelBoosterCard::OnEnable() { Locator::Filter<ModelBoosterCard>().Add(this); }
void ModelBoosterCard::OnDisable() { Locator::Filter<ModelBoosterCard>().Remove(this); }
// Paired with Awake rather than OnDisable, so a disabled card still hears its button.
void ModelBoosterCard::OnDestroy() { BtnActivate.RemoveListener(this, &ModelBoosterCard::OnActivate); }

// False while an offer runs, so ShowOffer can't restart a countdown halfway.
bool ModelBoosterCard::CanOffer() const {
  const Booster* b = booster.Get();
  return offerAllowed && b && !b->Active() && _offerEstimate <= 0;
}

void ModelBoosterCard::ShowOffer() {
  if (CanOffer()) _offerEstimate = offerDuration;
}

void ModelBoosterCard::OnActivate() {
  _offerEstimate = 0;
  if (Booster* b = booster.Get()) b->AddSeconds(rewardedDuration);
}

void ModelBoosterCard::Tick(float deltaTime) {
  const Booster* b = booster.Get();
  const float estimate = b ? b->Estimate : 0;
  BoosterActive.SetValue(estimate > 0);
  // The last text stays in place once the booster runs out.
  if (estimate > 0) BoosterEstimate.SetValue(FormatEstimate(estimate));

  OfferActive.SetValue(_offerEstimate > 0);
  // With offerDuration 30 and a 0.5 s frame, 30 drops to 29.5 and the progress reads about 0.98.
  if (_offerEstimate > 0) {
    _offerEstimate -= deltaTime;
    OfferProgress.SetValue(_offerEstimate / offerDuration);
  }

  Collapse.SetValue(!(estimate > 0) && !(_offerEstimate > 0));
}

}  // namespace ZorrelCommons::Runtime::Boosters
