#pragma once
// ModelFollowerRecycler: each raise of its "ChannelFollowable" (by an interactor over its area)
// releases one follower of ModelFollowable::Followers(). The released follower stays where it is,
// out of both shared sets.
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"

namespace ZorrelCommons::Runtime::Followers {

class ModelFollowable;

class ModelFollowerRecycler : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  ModelFollowerRecycler();

  ZorrelCore::MVVM::ObservableChannel<ModelFollowable*>& ChannelFollowable() { return _channelFollowable; }

 private:
  void OnFollowable(ModelFollowable* const& followable);

  ZorrelCore::MVVM::ObservableChannel<ModelFollowable*> _channelFollowable;
};

}  // namespace ZorrelCommons::Runtime::Followers
