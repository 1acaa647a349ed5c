#pragma once
// ServiceBanner: the local banner facade, registered under IBanner while its object lives. It only
// keeps the flag.
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Ads/IBanner.h"

namespace ZorrelCommons::Runtime::Ads {

class ServiceBanner : public engine::Behaviour, public IBanner {
 public:
  bool Enabled() const override { return _enabled; }
  void Enabled(bool value) override { _enabled = value; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool _enabled = false;
};

}  // namespace ZorrelCommons::Runtime::Ads
