#pragma once
// StackInteractor: a zone of the carried-pile exchange. A pile whose position lies inside the world
// bounds of the collider on this object raises the bound model channel (`property`: ChannelStackPop,
// ChannelStackPush or ChannelStack) with itself, once per interaction pass of the pile.
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStack;

class StackInteractor : public ZorrelCore::MVVM::AViewModelChannel<ModelStack*> {
 public:
  engine::Collider* Hitbox();
  void Interact(ModelStack* pile);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Collider> _hitbox;
  bool _missing = false;  // the channel lookup failed once: not asked (and warned) again every pass
};

}  // namespace ZorrelCommons::Runtime::Stacking
