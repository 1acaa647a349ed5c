/*
 * Polls the hero's distance on a timer and switches the arrow that the subclass supplies through
 * GetArrow(). Init and Start may come in either order; whichever is second resolves the game and
 * the hero, and until then Update does nothing.
 */
#include "Scripts/Units/ArrowTriggers/ArrowTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Levels/Game.h"

namespace Scripts::Units::ArrowTriggers {

void ArrowTrigger::Init(engine::IObjectResolver& resolver) {
  _objectResolver = &resolver;
  // The callback captures this, so the timer must not outlive the component; it is a member for
  // that reason.
  _arrowSetActiveTimer = Core::Components::Timer([this] { UpdateArrow(); }, kArrowSetActiveCooldown);
  _sphereCollider = gameObject()->GetComponent<engine::SphereCollider>();
  // A view made from a template during play may be set up after its first frame.
  if (_started) ResolveSceneServices();
}

void ArrowTrigger::Start() {
  _started = true;
  ResolveSceneServices();
}

void ArrowTrigger::ResolveSceneServices() {
  // Start can run before Init; Init then resolves the services itself because _started is set.
  if (_objectResolver == nullptr) return;
  _game = &_objectResolver->Resolve<Levels::Game>();
  _playerUnit = &_objectResolver->Resolve<Player::PlayerUnit>();
}

void ArrowTrigger::Update() {
  if (_game == nullptr || _game->CurrentState() == Levels::Game::State::Idle) return;
  _arrowSetActiveTimer.Tick(engine::Time::deltaTime());
}

bool ArrowTrigger::IsPlayerNearby() const {
  const Player::PlayerUnit* hero = _playerUnit.Get();
  const engine::SphereCollider* sphere = _sphereCollider.Get();
  // A missing hero or collider counts as not nearby, so UpdateArrow shows the arrow.
  if (hero == nullptr || sphere == nullptr) return false;
  // The comparison is strict: with radius 3, a distance of 2.9 is near and exactly 3 is not.
  return engine::Vector3::Distance(hero->transform()->position(), transform()->position()) < sphere->radius();
}

void ArrowTrigger::UpdateArrow() {
  Markers::DirectionArrow* arrow = GetArrow();
  if (arrow == nullptr) return;
  if (IsPlayerNearby())
    arrow->Hide();
  else
    arrow->Show();
}

}  // namespace Scripts::Units::ArrowTriggers
