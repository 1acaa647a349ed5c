#pragma once
// ModelBoosterCard: the interface card of one booster. From time to time ServiceBoosterOfferEmitter
// offers the booster on it for offerDuration seconds; raising BtnActivate (a rewarded-ad button, say)
// ends the offer and adds rewardedDuration seconds to the booster, on top of any time it has left.
// ServiceBoosterRunner ticks every enabled card once a frame, after the boosters.
//
// Properties: Icon, Title (from the booster at creation), BoosterActive, BoosterEstimate ("mm:ss",
// with the hours past an hour, while active), OfferActive, OfferProgress (1 toward 0 while an offer runs), Collapse (neither an
// active booster nor a running offer), BtnActivate.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Boosters/Booster.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Boosters {

class ModelBoosterCard : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<Booster> booster;
  bool offerAllowed = true;
  float offerDuration = 30;
  float rewardedDuration = 60;

  template <class V>
  void Fields(V& v) {
    v("booster", booster);
    v("offerAllowed", offerAllowed);
    v("offerDuration", offerDuration);
    v("rewardedDuration", rewardedDuration);
  }

  ModelBoosterCard();

  // "mm:ss" of whole seconds, "hh:mm:ss" from an hour on: 59.9 gives "00:59", 3700 gives "01:01:40".
  static std::string FormatEstimate(float seconds);

  bool CanOffer() const;
  void ShowOffer();
  void OnActivate();
  void Tick(float deltaTime);

  float OfferEstimate() const { return _offerEstimate; }

  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
  ZorrelCore::MVVM::ObservableData<std::string> Title;
  ZorrelCore::MVVM::ObservableData<bool> Collapse{false};
  ZorrelCore::MVVM::ObservableData<bool> BoosterActive{false};
  ZorrelCore::MVVM::ObservableData<bool> OfferActive{false};
  ZorrelCore::MVVM::ObservableData<std::string> BoosterEstimate;
  ZorrelCore::MVVM::ObservableData<float> OfferProgress{0};
  ZorrelCore::MVVM::ObservableChannel<> BtnActivate;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float _offerEstimate = 0;
};

}  // namespace ZorrelCommons::Runtime::Boosters
