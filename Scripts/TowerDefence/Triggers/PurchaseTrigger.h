#pragma once
// The ground pad in front of something that can be bought.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::TowerDefence::Triggers {

class PurchaseTrigger : public engine::Behaviour {
 public:
  // Key of the stored purchased flag and remaining cost.
  Progression::SaveKey* SaveKey() const { return _purchaseKey.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_purchaseKey", _purchaseKey);
  }

 private:
  engine::Ref<Progression::SaveKey> _purchaseKey;
};

}  // namespace Scripts::TowerDefence::Triggers
