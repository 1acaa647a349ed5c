/*
 * Keeps an agent's settings and path flags, and hands movement itself to the world's NavMeshWorld.
 * Setters check and store a value first, then notify that service if one exists, so the stored
 * value stands even without it. Queries look the service up on each call and fall back to a
 * neutral answer, such as zero velocity or the transform's position. Enabling registers the agent
 * and disabling unregisters it.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshWorld.h"

namespace engine {

namespace {

// Null when there is no current world or the lookup finds no service, so callers test the result
// before use.
NavMeshWorld* FindNav() {
  World* world = World::CurrentOrNull();
  return world ? world->FindService<NavMeshWorld>() : nullptr;
}

// Out-of-range values are logged and clamped, so content mistakes show without breaking the crowd.
float Checked(float value, float min, const char* what, const NavMeshAgent* agent) {
  // NaN and infinity fail here too and become the minimum, not the nearest bound: an infinite
  // speed gives 0, a height of -3 gives 0.01.
  if (std::isfinite(value) && value >= min) return value;
  Debug::LogError(Format("NavMeshAgent '{0}': {1} {2} is out of range; {3} is used", agent->name(), what, value, min),
                  agent);
  return min;
}

}  // namespace

void NavMeshAgent::SetSpeed(float value) {
  _speed = Checked(value, 0.0f, "speed", this);
  if (NavMeshWorld* nav = FindNav()) nav->SpeedChanged(this);
}

void NavMeshAgent::SetAcceleration(float value) {
  _acceleration = Checked(value, 0.0f, "acceleration", this);
  if (NavMeshWorld* nav = FindNav()) nav->PushParams(this);
}

// Stored only; unlike speed or radius, nothing is pushed to the service.
void NavMeshAgent::SetAngularSpeed(float value) { _angularSpeed = Checked(value, 0.0f, "angularSpeed", this); }

void NavMeshAgent::SetStoppingDistance(float value) {
  _stoppingDistance = Checked(value, 0.0f, "stoppingDistance", this);
}

void NavMeshAgent::SetRadius(float value) {
  _radius = Checked(value, 0.0f, "radius", this);
  if (NavMeshWorld* nav = FindNav()) nav->PushParams(this);
}

void NavMeshAgent::SetHeight(float value) {
  _height = Checked(value, 0.01f, "height", this);
  if (NavMeshWorld* nav = FindNav()) nav->PushParams(this);
}

void NavMeshAgent::SetUpdatePosition(bool value) {
  // Only a change from off to on takes the transform's present position; setting true again leaves
  // _lastWritten alone.
  if (value && !_updatePosition) _lastWritten = transform()->position();
  _updatePosition = value;
}

void NavMeshAgent::OnEnable() { World::Current().Service<NavMeshWorld>().Register(this); }

void NavMeshAgent::OnDisable() {
  if (NavMeshWorld* nav = FindNav())
    nav->Unregister(this);
  else
    ClearPath();
}

// Leaves _destination as it was; destination() ignores it while _hasPath is false.
void NavMeshAgent::ClearPath() {
  _hasPath = false;
  _arrived = false;
  _pathReady = false;
  _approaching = false;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  NavMeshWorld* nav = FindNav();
  if (!nav || !isActiveAndEnabled()) {
    Debug::LogWarning(Format("NavMeshAgent '{0}': SetDestination on an agent that is not on a navigation mesh", name()),
                      this);
    return false;
  }
  return nav->SetDestination(this, target);
}

Vector3 NavMeshAgent::destination() const { return _hasPath ? _destination : nextPosition(); }

// Zero also means no path or no service, so zero alone does not prove arrival.
float NavMeshAgent::remainingDistance() const {
  const NavMeshWorld* nav = FindNav();
  return nav && _hasPath ? nav->RemainingDistance(this) : 0.0f;
}

bool NavMeshAgent::pathPending() const {
  const NavMeshWorld* nav = FindNav();
  return nav && nav->PathPending(this);
}

void NavMeshAgent::SetIsStopped(bool value) {
  // Repeating the current value does not reach the service again.
  if (_stopped == value) return;
  // Stored before the lookup, so the flag is kept even when no service can be told.
  _stopped = value;
  if (NavMeshWorld* nav = FindNav()) nav->SetStopped(this, value);
}

Vector3 NavMeshAgent::velocity() const {
  const NavMeshWorld* nav = FindNav();
  return nav ? nav->Velocity(this, false) : Vector3::zero;
}

Vector3 NavMeshAgent::desiredVelocity() const {
  const NavMeshWorld* nav = FindNav();
  return nav ? nav->Velocity(this, true) : Vector3::zero;
}

bool NavMeshAgent::isOnNavMesh() const {
  const NavMeshWorld* nav = FindNav();
  return nav && nav->OnMesh(this);
}

Vector3 NavMeshAgent::nextPosition() const {
  const NavMeshWorld* nav = FindNav();
  return nav ? nav->AgentPosition(this) : transform()->position();
}

bool NavMeshAgent::Warp(const Vector3& position) {
  return World::Current().Service<NavMeshWorld>().Warp(this, position);
}

void NavMeshAgent::Move(const Vector3& offset) {
  if (NavMeshWorld* nav = FindNav()) nav->Move(this, offset);
}

// Without a service, the flags are still cleared locally, as in OnDisable.
void NavMeshAgent::ResetPath() {
  if (NavMeshWorld* nav = FindNav())
    nav->ResetPath(this);
  else
    ClearPath();
}

}  // namespace engine
