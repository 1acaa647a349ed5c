/*
 * Ties each physics component class to the string it is known by in content, with one templated
 * registry call per class.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Cloth.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/SpringJoint.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& reg) {
  // The string is separate from the class name, so a class can be renamed while content keeps
  // working.
  reg.Component<SphereCollider>("SphereCollider");
  reg.Component<BoxCollider>("BoxCollider");
  reg.Component<CapsuleCollider>("CapsuleCollider");
  reg.Component<CharacterController>("CharacterController");
  reg.Component<Rigidbody>("Rigidbody");
  reg.Component<SpringJoint>("SpringJoint");
  reg.Component<Cloth>("Cloth");
}

}  // namespace engine
