#pragma once
// VMRewardedReady: keeps its own object active exactly while the registered IRewarded is Ready
// (subscribed from creation to destruction, so it hides itself at once while no ad is ready). A facade
// made later in the same load is found when the binding starts; without one by then it logs an error
// and stays as it is.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Ads {

class VMRewardedReady : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // True when it found the facade.
  bool Subscribe();
  void OnReady(const bool& ready);

  bool _subscribed = false;
};

}  // namespace ZorrelCommons::Runtime::Ads
