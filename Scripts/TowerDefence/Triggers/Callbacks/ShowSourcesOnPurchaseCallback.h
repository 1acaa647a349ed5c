#pragma once
// A bought zone tours the camera to the sources of a resource, which appear as the camera arrives.
// Input and the siege countdown are held meanwhile.
#include "Engine/Async/Task.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/TowerDefence/Triggers/IPurchaseCallback.h"

namespace Scripts::TowerDefence::Triggers {

class ShowSourcesOnPurchaseCallback : public engine::Behaviour, public PurchaseCallbackBase {
 public:
  void Awake() override;
  void OnPurchasingCompleted() override;

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
    v("_delay", _delay);
    v("_duration", _duration);
    v("_cameraBlendTime", _cameraBlendTime);
    v("_building", _building);
  }

 private:
  // Plain parameters only: the routine may outlive this component (it ends when its token does).
  static engine::Task<void> ShowSources(engine::IObjectResolver* resolver, Money::ResourceType resourceType, float delay,
                                        float duration, float blendTime, engine::CancellationToken token);
  static engine::Task<void> UnlockSourcesAfter(engine::IObjectResolver* resolver, Money::ResourceType resourceType,
                                               float delay, engine::CancellationToken token);

  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  float _delay = 2;
  float _duration = 2;
  float _cameraBlendTime = 1;
  engine::Ref<Buildings::Base::Building> _building;
  engine::CancellationToken _cancellationToken;
};

}  // namespace Scripts::TowerDefence::Triggers
