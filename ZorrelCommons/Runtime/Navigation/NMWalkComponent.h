#pragma once
// NMWalkComponent: a player-driven agent. Joystick events set its direction (the stick's x and y
// turned into the ground plane by the component's own rotation, full speed in any direction); each
// frame it moves the agent by that direction x the walk speed of its node's level x scaled frame time
// and turns its visual model (its first child) toward the movement, or toward the look target of a
// look-override area the model stands in. Nothing happens while the time scale is 0.
//
// The component listens to no input by itself: a scene or subclass hands OnJoystick to the touch
// joystick (NMTouchWalkComponent does). Without a child or an agent it warns once and skips what
// needs them.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "ZorrelCommons/Runtime/Input/JoystickState.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionChannel.h"
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Navigation {

class NMWalkComponent : public engine::Behaviour {
 public:
  static constexpr float TurnRate = 30.0f;

  Progression::ProgressionChannel<float> channelWalkSpeed;

  template <class V>
  void Fields(V& v) {
    v("channelWalkSpeed", channelWalkSpeed);
  }

  ZorrelCore::MVVM::ObservableData<float>& MoveSpeed() { return _moveSpeed; }
  const engine::Vector3& MoveDirection() const { return _moveDirection; }

  void OnJoystick(Input::JoystickState state);

  void Update() override;

 private:
  engine::Transform* Visual();
  engine::NavMeshAgent* Agent();

  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::NavMeshAgent> _agent;
  ZorrelCore::MVVM::ObservableData<float> _moveSpeed{0};
  engine::Vector3 _moveDirection;
  bool _warnedVisual = false;
  bool _warnedAgent = false;
};

// The walk component driven by the framework's touch joystick: it takes the joystick's focus when it
// starts and gives it back when destroyed.
class NMTouchWalkComponent : public NMWalkComponent {
 public:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace ZorrelCommons::Runtime::Navigation
