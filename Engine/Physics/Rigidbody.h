#pragma once
// Rigidbody: a body the fixed step moves (see PhysicsWorld.h for the step). Its colliders are those
// on its object and on descendants without a body of their own. A kinematic body is moved only by
// its transform or MovePosition and is an obstacle to dynamic bodies; a dynamic one integrates
// velocity with gravity, forces and drag. Angular velocity (radians per second) turns the body;
// contacts do not. A body on an inactive object is left alone.
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"

namespace engine {

// Force and Acceleration act over the next fixed step; Impulse and VelocityChange change the
// velocity at once.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

// Kept for content; every dynamic body's sphere and capsule colliders are swept whatever the mode.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

class Rigidbody final : public Component {
 public:
  float mass() const { return _mass; }
  void SetMass(float mass);
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool value) { _useGravity = value; }
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool value) { _isKinematic = value; }
  const Vector3& velocity() const { return _velocity; }
  void SetVelocity(const Vector3& v) { _velocity = v; }
  // Radians per second about each world axis.
  const Vector3& angularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(const Vector3& w) { _angularVelocity = w; }
  RigidbodyConstraints constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints c) { _constraints = c; }
  CollisionDetectionMode collisionDetectionMode() const { return _collisionDetectionMode; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode) { _collisionDetectionMode = mode; }
  int solverIterations() const { return _solverIterations; }
  void SetSolverIterations(int n) { _solverIterations = n < 1 ? 1 : n; }
  int solverVelocityIterations() const { return _solverVelocityIterations; }
  void SetSolverVelocityIterations(int n) { _solverVelocityIterations = n < 1 ? 1 : n; }

  // Ignored by a kinematic body. Throws ArgumentOutOfRangeException("mode") for an unknown mode.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // Places the body at position in the next fixed step (before it integrates).
  void MovePosition(const Vector3& position);
  Vector3 position() const;

  template <class V>
  void Fields(V& v) {
    v("mass", _mass);
    v("drag", _drag);
    v("angularDrag", _angularDrag);
    v("useGravity", _useGravity);
    v("isKinematic", _isKinematic);
    v("constraints", _constraints);
    v("collisionDetectionMode", _collisionDetectionMode);
    v("solverIterations", _solverIterations);
    v("solverVelocityIterations", _solverVelocityIterations);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  bool Frozen(RigidbodyConstraints flag) const {
    return (static_cast<int>(_constraints) & static_cast<int>(flag)) != 0;
  }
  void ApplyPositionConstraints(Vector3& v) const;

  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  Vector3 _velocity;
  Vector3 _angularVelocity;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
  int _solverIterations = 6;
  int _solverVelocityIterations = 1;
  Vector3 _acceleration;  // Force / mass and Acceleration, for the next step
  bool _hasMoveTarget = false;
  Vector3 _moveTarget;
  bool _registered = false;
};

}  // namespace engine
