#pragma once
// FollowableInteractor: the presence test of follower areas. While enabled it is in the world's set
// of interactors; a followable whose position lies inside the world bounds of the collider on this
// object (faces included) raises the bound model channel (`property`) with itself, once per frame.
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Followers {

class ModelFollowable;

class FollowableInteractor : public ZorrelCore::MVVM::AViewModelChannel<ModelFollowable*> {
 public:
  engine::Collider* Hitbox();
  void Interact(ModelFollowable* followable);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Collider> _hitbox;
  bool _missing = false;  // the channel lookup failed once: not asked (and warned) again every frame
};

}  // namespace ZorrelCommons::Runtime::Followers
