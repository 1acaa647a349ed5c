#pragma once
// ServiceRewarded: the local rewarded facade, registered under IRewarded while its object lives. No
// ad network sits behind it: Show grants the reward at once (and counts as an ad for the interstitial
// runner, when one is registered). Ready starts false and nothing here changes it.
#include <functional>

#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Ads/IRewarded.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Ads {

class ServiceRewarded : public engine::Behaviour, public IRewarded {
 public:
  ZorrelCore::MVVM::ObservableData<bool>& Ready() override { return _ready; }
  void Show(std::function<void()> callback) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  ZorrelCore::MVVM::ObservableData<bool> _ready{false};
};

}  // namespace ZorrelCommons::Runtime::Ads
