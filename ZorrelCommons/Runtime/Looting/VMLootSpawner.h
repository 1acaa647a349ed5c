#pragma once
// VMLootSpawner: on each event of its bound plain channel, hops `amount` pickups of `loot` out of
// its object, each landing one unit away in a random horizontal direction.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Looting {

class LootableDefinition;

class VMLootSpawner : public ZorrelCore::MVVM::AViewModelChannel<> {
 public:
  int amount = 1;
  engine::Ref<LootableDefinition> loot;

  template <class V>
  void Fields(V& v) {
    AViewModelChannel::Fields(v);
    v("amount", amount);
    v("loot", loot);
  }

 protected:
  void OnValue() override;
};

}  // namespace ZorrelCommons::Runtime::Looting
