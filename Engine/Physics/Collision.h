#pragma once
// What OnCollisionEnter receives: the other side of a first contact. normal points from the other
// collider towards the receiver; relativeVelocity is the other side's velocity minus the
// receiver's, taken just before the contact stopped the body.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"

namespace engine {

class GameObject;
class Transform;

struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the other collider's body, if it has one
  Vector3 point;
  Vector3 normal;
  Vector3 relativeVelocity;

  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
