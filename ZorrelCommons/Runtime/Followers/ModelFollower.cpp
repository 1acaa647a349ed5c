/*
 * Steers a pooled follower toward its target through a navigation agent. The target is held by
 * reference and read each frame, so changing or clearing it takes effect at the next Update.
 */
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Followers/FollowerDefinition.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"

namespace ZorrelCommons::Runtime::Followers {

FollowerDefinition* ModelFollower::Definition() const { return _definition.Get(); }
ModelFollowable* ModelFollower::Target() const { return _target.Get(); }
void ModelFollower::Build(FollowerDefinition* definition) { _definition = engine::Ref<FollowerDefinition>(definition); }
void ModelFollower::SetTarget(ModelFollowable* followable) { _target = engine::Ref<ModelFollowable>(followable); }
// Clears the target only: it neither takes the follower out of a FollowerSet nor returns it to the
// pool.
void ModelFollower::Remove() { _target = {}; }

engine::NavMeshAgent* ModelFollower::Agent() {
  if (engine::NavMeshAgent* agent = _agent.Get()) return agent;
  _agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
  return _agent.Get();
}

void ModelFollower::Warp(const engine::Vector3& point) {
  // With an agent the jump goes through it, so that the agent's own position stays in step with
  // the transform.
  if (engine::NavMeshAgent* agent = Agent()) agent->Warp(point);
  else transform()->SetPosition(point);
}

void ModelFollower::Update() {
  ModelFollowable* target = _target.Get();
  if (!target) return;
  // Set anew each frame because the target moves; without an agent the follower stays put.
  if (engine::NavMeshAgent* agent = Agent()) agent->SetDestination(target->transform()->position());
}

}  // namespace ZorrelCommons::Runtime::Followers
