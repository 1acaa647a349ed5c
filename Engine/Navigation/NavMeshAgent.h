#pragma once
// NavMeshAgent: a walker on the world's navigation mesh, one agent of the world's crowd.
//
// The crowd steps once a frame in the LoopPhase::Animation hook: after every Update, the async
// continuations and the tweens, before LateUpdate, so a destination set in Update is acted on in the
// same frame and LateUpdate sees where the agents went. It steps in scaled time; with time scale 0
// nothing moves. Agents step in the order they were enabled. After the step each agent drives its
// transform: its position (updatePosition) and a turn towards its horizontal velocity at
// angularSpeed degrees a second (updateRotation).
//
// On the mesh: an agent enabled with a mesh present is placed on the mesh point nearest to its
// transform, within kPlacementRange horizontally and its height vertically; farther away it is off the
// mesh (a warning is logged) and does nothing until warped or until its transform is moved near the
// mesh. An agent enabled before there is a mesh is placed when one is built. When the mesh is rebuilt
// every agent keeps its position, speed and destination (the path is planned again).
//
// Paths: SetDestination takes the mesh point nearest to the target within kPlacementRange; the path
// is planned during the next crowd step (pathPending until then). A target that cannot be reached,
// an island say, still gives true: the path is Partial and ends at the reachable point nearest to the
// target, where the agent stops. A target with no mesh near it gives false and keeps the current path.
// Agents follow their paths without steering round one another ahead of time; agents that overlap
// are pushed apart by the crowd.
//
// Arrival is by distance: once the agent is within stoppingDistance of its path's end it stops at
// once (velocity zero). The last straight stretch is steered by the world: a step that would carry
// the agent over the stopping circle, or that ends within half a full-speed step of it, ends on it,
// so with stoppingDistance 0 the agent ends on the end point itself. With autoBraking it slows down
// before the end at `acceleration`; without, it runs at full speed into the stop. An agent that
// arrived keeps its path: hasPath stays true and remainingDistance is its distance to the end (at
// most stoppingDistance) until ResetPath, a new destination, Warp or disabling.
//
// remainingDistance is measured along the path's corners as of the last crowd step; it is Infinity
// while the first plan of a destination is pending and 0 without a path. speed, acceleration and the
// other values apply at once; lowering the speed also cuts the current velocity to it. isStopped
// halts the agent at once and keeps its destination and remainingDistance; the path is planned again
// when it is cleared (a destination set while stopped is planned then too).
//
// A disabled agent leaves the crowd: it does not move, has no path and no velocity, and is not on
// the mesh. Warp on it (or with no mesh) moves the transform only and returns whether the point is
// within reach of the mesh. Moving the transform of an agent that updates its position places the
// agent there in the next step, keeping its destination.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMesh.h"

namespace engine {

class NavMeshAgent : public Behaviour {
 public:
  static constexpr float kPlacementRange = 2.0f;

  float speed() const { return _speed; }
  void SetSpeed(float value);
  float acceleration() const { return _acceleration; }
  void SetAcceleration(float value);
  float angularSpeed() const { return _angularSpeed; }  // degrees per second
  void SetAngularSpeed(float value);
  float stoppingDistance() const { return _stoppingDistance; }
  void SetStoppingDistance(float value);
  float radius() const { return _radius; }
  void SetRadius(float value);
  float height() const { return _height; }
  void SetHeight(float value);
  bool autoBraking() const { return _autoBraking; }
  void SetAutoBraking(bool value) { _autoBraking = value; }
  bool updatePosition() const { return _updatePosition; }
  // Turning it back on moves the transform to the agent in the next step.
  void SetUpdatePosition(bool value);
  bool updateRotation() const { return _updateRotation; }
  void SetUpdateRotation(bool value) { _updateRotation = value; }

  bool SetDestination(const Vector3& target);
  // The mesh point the agent is heading for (or reached); its position when it has no path.
  Vector3 destination() const;
  float remainingDistance() const;
  bool pathPending() const;
  bool hasPath() const { return _hasPath; }
  // Of the last path planned; Invalid before the first one and after a failed one.
  NavMeshPathStatus pathStatus() const { return _pathStatus; }
  bool isStopped() const { return _stopped; }
  void SetIsStopped(bool value);
  Vector3 velocity() const;
  Vector3 desiredVelocity() const;
  bool isOnNavMesh() const;
  // The agent's own position on the mesh (the transform's too while updatePosition).
  Vector3 nextPosition() const;

  // Places the agent on the mesh point nearest to position, dropping its path and velocity.
  bool Warp(const Vector3& position);
  // Moves the agent by offset along the mesh surface (blocked at its edges), keeping its path.
  // Does nothing off the mesh.
  void Move(const Vector3& offset);
  void ResetPath();

  template <class V>
  void Fields(V& v) {
    v("_speed", _speed);
    v("_angularSpeed", _angularSpeed);
    v("_acceleration", _acceleration);
    v("_stoppingDistance", _stoppingDistance);
    v("_autoBraking", _autoBraking);
    v("_radius", _radius);
    v("_height", _height);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshWorld;
  void ClearPath();

  float _speed = 3.5f;
  float _angularSpeed = 120.0f;
  float _acceleration = 8.0f;
  float _stoppingDistance = 0.0f;
  bool _autoBraking = true;
  float _radius = 0.5f;
  float _height = 2.0f;
  bool _updatePosition = true;
  bool _updateRotation = true;

  // Crowd state, kept by NavMeshWorld.
  int _crowdIndex = -1;
  bool _hasPath = false;
  bool _stopped = false;
  bool _arrived = false;
  bool _pathReady = false;    // the current destination's path has been planned once
  bool _approaching = false;  // on the last straight stretch, steered by the world
  bool _retargeted = false;   // a partial path was sent to the reachable point nearest to the target
  NavMeshPathStatus _pathStatus = NavMeshPathStatus::Invalid;
  unsigned int _destinationRef = 0;
  Vector3 _destination;
  Vector3 _approachDir;
  float _remaining = 0;  // along the path, as of the last step
  Vector3 _pathEnd;      // where the planned path ends
  Vector3 _lastWritten;  // the transform position the last step wrote
  // The first corners of the path from where the last step left the agent.
  struct CornerCache {
    uint64_t step = 0;  // 0: none
    uint64_t mesh = 0;
    int count = 0;
    bool end = false;
    float length = 0;
  };
  CornerCache _corners;
};

}  // namespace engine
