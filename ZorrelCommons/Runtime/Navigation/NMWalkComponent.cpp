/*
 * Joystick events only store a direction and a 0 or 1 move speed; Update uses the stored direction
 * on each frame until another event replaces it. Turning comes first and concerns the visual child
 * alone, then the agent is moved, so a look-override area changes where the model faces but not
 * where the walker goes.
 */
#include "ZorrelCommons/Runtime/Navigation/NMWalkComponent.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Collider.h"
#include "ZorrelCommons/Runtime/Input/ServiceInputTouch.h"
#include "ZorrelCommons/Runtime/Navigation/LookOverrideArea.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Navigation {

using ZorrelCore::DependencyManagement::Locator;

namespace {
// A look vector no longer than this has no usable direction, so the model keeps its facing, as it
// does after the stick is released outside any area.
constexpr float kMinLength = 1e-5f;
}

// The search repeats while the reference is empty, so a child added later is picked up; the flag
// limits the warning to one.
engine::Transform* NMWalkComponent::Visual() {
  if (!_transform && transform()->childCount() > 0) _transform = transform()->GetChild(0);
  if (!_transform && !_warnedVisual) {
    _warnedVisual = true;
    engine::Debug::LogWarning("NMWalkComponent: no child to turn; the walker moves without turning", this);
  }
  return _transform.Get();
}

engine::NavMeshAgent* NMWalkComponent::Agent() {
  if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
  if (!_agent && !_warnedAgent) {
    _warnedAgent = true;
    engine::Debug::LogWarning("NMWalkComponent: no NavMeshAgent on its object; it does not move", this);
  }
  return _agent.Get();
}

void NMWalkComponent::OnJoystick(Input::JoystickState state) {
  switch (state.action) {
    case Input::JoystickEvent::Release:
      _moveSpeed.SetValue(0);
      _moveDirection = engine::Vector3::zero;
      break;
    case Input::JoystickEvent::Move:
      _moveSpeed.SetValue(1);
      // Normalizing drops the stick's strength: without rotation, (0.3, 0.4) of length 0.5 becomes
      // (0.6, 0, 0.8). The rotation is read at the event, so a later turn of this object counts
      // only from the next Move.
      _moveDirection = (transform()->rotation() * engine::Vector3(state.value.x, 0, state.value.y)).normalized();
      break;
    case Input::JoystickEvent::Press:
      break;
  }
}

void NMWalkComponent::Update() {
  if (engine::Time::timeScale() == 0) return;
  const float dt = engine::Time::deltaTime();

  if (engine::Transform* visual = Visual()) {
    const engine::Vector3 at = visual->position();
    engine::Vector3 look = _moveDirection;
    // The first area with a collider, a target and the model inside its bounds wins; the break
    // ignores further ones.
    for (LookOverrideArea* area : Locator::Filter<LookOverrideArea>()) {
      engine::Collider* hitbox = area->Hitbox();
      engine::Transform* target = area->lookTarget.Get();
      if (!hitbox || !target || !hitbox->bounds().Contains(at)) continue;
      look = target->position() - at;
      // Dropping the height keeps the model from tilting toward a higher or lower target.
      look.y = 0;
      break;
    }
    // Each frame covers a share of the remaining turn: 0.02 s x 30 gives 0.6. From 1/30 s upward
    // the share is clamped to 1 and the model faces the direction at once.
    if (look.magnitude() > kMinLength)
      visual->SetRotation(engine::Quaternion::Lerp(visual->rotation(), engine::Quaternion::LookRotation(look),
                                                   engine::Mathf::Clamp01(dt * TurnRate)));
  }

  engine::NavMeshAgent* agent = Agent();
  if (agent && agent->isOnNavMesh()) agent->Move(_moveDirection * channelWalkSpeed.Level() * dt);
}

void NMTouchWalkComponent::Start() {
  if (auto* touch = Locator::Resolve<Input::ServiceInputTouch>())
    touch->Register(Input::ServiceInputTouch::Listener(static_cast<NMWalkComponent*>(this), &NMWalkComponent::OnJoystick));
  else engine::Debug::LogWarning("NMTouchWalkComponent: no ServiceInputTouch to listen to", this);
}

// Names the same object and method as Start, so that Release refers to the listener registered
// there.
void NMTouchWalkComponent::OnDestroy() {
  if (auto* touch = Locator::Resolve<Input::ServiceInputTouch>())
    touch->Release(Input::ServiceInputTouch::Listener(static_cast<NMWalkComponent*>(this), &NMWalkComponent::OnJoystick));
}

}  // namespace ZorrelCommons::Runtime::Navigation
