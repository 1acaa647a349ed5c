/*
 * Each frame publishes the agent's speed as a share of its maximum, turns the object toward the
 * way it moves and renews the destination from Target(). Without an agent on a nav mesh the update
 * ends early, so the published speed keeps its last value.
 */
#include "ZorrelCommons/Runtime/Navigation/ModelNavigationWalker.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace ZorrelCommons::Runtime::Navigation {

namespace {
constexpr float kTurnVelocity = 0.5f;
constexpr float kTurnShare = 0.1f;
constexpr float kMinForward = 1e-5f;
}  // namespace

engine::NavMeshAgent* ModelNavigationWalker::Agent() {
  if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
  return _agent.Get();
}

void ModelNavigationWalker::InitializeAgent(const engine::Vector3& position, const engine::Quaternion& rotation) {
  if (engine::NavMeshAgent* agent = Agent()) agent->Warp(position);
  transform()->SetRotation(rotation);
}

void ModelNavigationWalker::Update() {
  engine::NavMeshAgent* agent = Agent();
  if (!agent || !agent->isOnNavMesh()) return;

  const engine::Vector3 velocity = agent->velocity();
  _speed.SetValue(agent->speed() > 0 ? velocity.magnitude() / agent->speed() : 0.0f);

  if (velocity.magnitude() > kTurnVelocity) {
    const engine::Vector3 forward = transform()->forward();
    const engine::Vector3 flat(velocity.x, 0, velocity.z);
    // The velocity is not normalized, so a faster walk turns sooner: forward (0, 0, 1) with
    // velocity (5, 0, 0) becomes (0.5, 0, 0.9), a turn of about 29 degrees in one frame.
    engine::Vector3 turned = forward + (flat - forward) * kTurnShare;
    turned.y = 0;
    // A forward that cancels out keeps the rotation it had.
    if (turned.magnitude() > kMinForward) transform()->SetForward(turned);
  }

  if (agent->isActiveAndEnabled()) agent->SetDestination(Target());
}

}  // namespace ZorrelCommons::Runtime::Navigation
