/*
 * Registers the physics types, finds them by name and fills components from JSON, then checks the
 * values through the ordinary getters and the collider's bounds.
 */
#include <gtest/gtest.h>

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "PhysicsTestSupport.h"

namespace engine {
namespace {

using namespace physics_test;

// Content builds physics components by name and fills their declared fields.
TEST(PhysicsTypes, ContentBuildsComponentsByNameWithTheirFields) {
  World world;
  TypeRegistry& reg = world.Service<TypeRegistry>();
  RegisterPhysicsTypes(reg);
  for (const char* name :
       {"SphereCollider", "BoxCollider", "CapsuleCollider", "CharacterController", "Rigidbody", "SpringJoint", "Cloth"})
    EXPECT_NE(reg.Find(name), nullptr) << name;

  // Find's result is used directly, so the type must have been registered first. A field error
  // shows up as a failure carrying the reader's own message.
  auto read = [&](const char* type, Object& into, const char* json) {
    Result<JsonDocument> doc = JsonDocument::Parse(json);
    ReadContext ctx;
    bool ok = reg.Find(type)->readFields(into, doc.Value().Root(), ctx);
    EXPECT_TRUE(ok) << type << ": " << ctx.Error().ToString();
  };
  GameObject* go = GameObject::Create("Crate");
  // The object stays inactive while its fields are read, so the collider becomes active with its
  // final size, centre and trigger flag.
  go->SetActive(false);
  auto* box = go->AddComponent<BoxCollider>();
  read("BoxCollider", *box, R"({"isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]})");
  auto* body = go->AddComponent<Rigidbody>();
  // Flags and enums are plain numbers in content: 112 must read back as FreezeRotation and 2 as
  // ContinuousDynamic.
  read("Rigidbody", *body, R"({"mass": 3, "isKinematic": true, "constraints": 112, "collisionDetectionMode": 2})");
  EXPECT_EQ(body->mass(), 3);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
  go->SetActive(true);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(Near(box->bounds().center, {0, 1, 0}));
  EXPECT_TRUE(Near(box->bounds().size(), {2, 2, 2}));
}

}  // namespace
}  // namespace engine
