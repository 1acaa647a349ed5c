/*
 * Registers a spring joint with the PhysicsWorld on waking and unregisters it on destruction,
 * first making sure a Rigidbody sits beside it.
 */
#include "Engine/Physics/SpringJoint.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

void SpringJoint::Awake() {
  if (!GetComponent<Rigidbody>()) gameObject()->AddComponent<Rigidbody>();
  World::Current().Service<PhysicsWorld>().Register(*this);
}

void SpringJoint::OnDestroy() {
  if (PhysicsWorld* physics = World::Current().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace engine
