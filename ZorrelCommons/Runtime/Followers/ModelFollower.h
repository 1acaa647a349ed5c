#pragma once
// ModelFollower: a pooled walker that, while it has a target, heads for the target's position every
// frame. With no target (or a destroyed one) its agent keeps the last destination.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshAgent.h"

namespace ZorrelCommons::Runtime::Followers {

class FollowerDefinition;
class ModelFollowable;

class ModelFollower : public engine::Behaviour {
 public:
  FollowerDefinition* Definition() const;
  ModelFollowable* Target() const;
  // The agent on its own object, looked up on first use.
  engine::NavMeshAgent* Agent();

  void Build(FollowerDefinition* definition);
  void SetTarget(ModelFollowable* followable);
  void Remove();
  void Warp(const engine::Vector3& point);

  void Update() override;

 private:
  engine::Ref<FollowerDefinition> _definition;
  engine::Ref<ModelFollowable> _target;
  engine::Ref<engine::NavMeshAgent> _agent;
};

}  // namespace ZorrelCommons::Runtime::Followers
