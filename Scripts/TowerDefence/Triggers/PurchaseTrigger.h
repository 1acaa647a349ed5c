#pragma once
// The ground pad in front of something that can be bought.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::TowerDefence::Triggers {

class PurchaseTrigger : public engine::Behaviour {
 public:
  // Key of the stored purchased flag and remaining cost.
  Progression::SaveKey* SaveKey() const { return _purchaseKey.Get(); }

  // Set while a camera demonstration reveals the zone; the level states leave it alone meanwhile.
  bool InDemonstration() const { return _inDemonstration; }
  void SetInDemonstration(bool value) { _inDemonstration = value; }
  // The local scale the zone had when it was first shown or hidden.
  const engine::Vector3& RegularScale();

  // Show: collider on, object on, running tweens killed, scale-in from zero over 0.4 s.
  void EnableTrigger();
  // Hide: collider off at once, running tweens killed, a pop, then a 0.3 s scale-out that switches
  // the object off. A show during the pop kills it, so the zone stays shown.
  void DisableTrigger();

  // Raised once the zone's whole price is paid in (the pay-in arrives with the zone's behaviour).
  engine::Event<> Purchased;

  template <class V>
  void Fields(V& v) {
    v("_purchaseKey", _purchaseKey);
  }

 private:
  void CacheComponents();

  engine::Ref<Progression::SaveKey> _purchaseKey;
  bool _inDemonstration = false;
  bool _cached = false;
  engine::Vector3 _regularScale = engine::Vector3::one;
};

}  // namespace Scripts::TowerDefence::Triggers
