#pragma once
// ServiceBoosterOfferEmitter: offers a booster now and then. firstTimeout seconds (scaled time) after
// its object is made, and every timeout seconds after that, one enabled card that can offer, chosen
// uniformly at random, shows its offer; when none can, that turn passes.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Boosters {

class ServiceBoosterOfferEmitter : public engine::Behaviour {
 public:
  float firstTimeout = 0;
  float timeout = 0;

  template <class V>
  void Fields(V& v) {
    v("firstTimeout", firstTimeout);
    v("timeout", timeout);
  }

  void Awake() override { _timer = firstTimeout; }
  void Update() override;

 private:
  float _timer = 0;
};

}  // namespace ZorrelCommons::Runtime::Boosters
