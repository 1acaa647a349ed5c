#pragma once
// LooterComponent: the collector. Each frame it takes the lying pickups within `lootDistance`
// (horizontally) and empties the coin heaps it stands in, and reports every collection as a
// SignalLoot on the channel it is bound to (`property`). Without that channel it takes nothing (and
// says so once): loot it could not report would be lost.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Looting/SignalLoot.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Looting {

class LooterComponent : public ZorrelCore::MVVM::AViewModelChannel<SignalLoot> {
 public:
  float lootDistance = 2;
  bool vibrateOnLoot = false;

  template <class V>
  void Fields(V& v) {
    AViewModelChannel::Fields(v);
    v("lootDistance", lootDistance);
    v("vibrateOnLoot", vibrateOnLoot);
  }

  engine::Transform* CachedTransform();
  // Whether a collection can be reported; logs an error the first time it cannot.
  bool CanLoot();
  // Reports a collection; false, reporting nothing, without a channel.
  bool Loot(LootableDefinition* kind, int amount);

  void Update() override;

 private:
  engine::Ref<engine::Transform> _transform;
  bool _missing = false;
};

}  // namespace ZorrelCommons::Runtime::Looting
