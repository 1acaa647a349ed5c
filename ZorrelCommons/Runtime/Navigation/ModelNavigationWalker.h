#pragma once
// ModelNavigationWalker: the base of agents that walk to a target their subclass picks (asked anew
// every frame). While its agent stands on the navigation mesh it publishes Speed, its velocity as a
// share of the agent's speed (0 for an agent whose speed is 0), turns gently toward its horizontal
// velocity, and heads for Target. Off the mesh it does nothing.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Navigation {

class ModelNavigationWalker : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  virtual engine::Vector3 Target() = 0;

  ZorrelCore::MVVM::ObservableData<float>& Speed() { return _speed; }
  // The navigation agent on this object, looked up on first use.
  engine::NavMeshAgent* Agent();

  // Puts the agent at position (on the mesh) and turns the object to rotation.
  void InitializeAgent(const engine::Vector3& position, const engine::Quaternion& rotation);

  void Update() override;

 protected:
  ModelNavigationWalker() { Publish("Speed", _speed); }

 private:
  engine::Ref<engine::NavMeshAgent> _agent;
  ZorrelCore::MVVM::ObservableData<float> _speed{0};
};

}  // namespace ZorrelCommons::Runtime::Navigation
