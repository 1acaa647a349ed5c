#pragma once
// VMRewardedReady: keeps its own object active exactly while the registered IRewarded is Ready
// (subscribed from creation to destruction, so it hides itself at once while no ad is ready). Without
// an IRewarded at creation it logs an error and stays as it is.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Ads {

class VMRewardedReady : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnReady(const bool& ready);
};

}  // namespace ZorrelCommons::Runtime::Ads
