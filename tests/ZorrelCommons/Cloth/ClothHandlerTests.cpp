/*
 * Checks that each cloth handler keeps its cloth's sphere list equal to the spheres of the
 * currently enabled effectors. The lists change as soon as an effector joins or leaves, so most
 * checks need no tick. Order matters too: it is the order of joining, not of creation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Physics/Cloth.h"
#include "Engine/Physics/SphereCollider.h"
#include "ZorrelCommons/Runtime/Cloth/ClothEffector.h"
#include "ZorrelCommons/Runtime/Cloth/ClothHandler.h"

namespace ZorrelCommons::Runtime::Cloth {
namespace {

using engine::GameObject;

class ClothHandlerTest : public ::testing::Test {
 protected:
  ClothEffector* Effector() {
    GameObject* go = GameObject::Create("Hand");
    // The collider is added before the effector, so it is already there when the effector joins.
    spheres.push_back(go->AddComponent<engine::SphereCollider>());
    return go->AddComponent<ClothEffector>();
  }
  engine::Cloth* Flag() {
    GameObject* go = GameObject::Create("Flag");
    auto* cloth = go->AddComponent<engine::Cloth>();
    handler = go->AddComponent<ClothHandler>();
    return cloth;
  }
  // Each pair is a plain sphere of one effector's collider, in join order.
  void ExpectSpheres(const engine::Cloth* cloth, const std::vector<engine::SphereCollider*>& expected) {
    const auto& pairs = cloth->sphereColliders();
    // Stops this helper on a size mismatch, before the loop could read past the end of expected.
    ASSERT_EQ(pairs.size(), expected.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(pairs[i].first.Get(), expected[i]);
      EXPECT_EQ(pairs[i].second.Get(), expected[i]);
    }
  }

  engine::World world;
  std::vector<engine::SphereCollider*> spheres;
  ClothHandler* handler = nullptr;
};

TEST_F(ClothHandlerTest, EveryClothTakesTheSpheresOfAllEnabledEffectorsAtOnce) {
  Effector();
  ClothEffector* second = Effector();
  engine::Cloth* a = Flag();
  ExpectSpheres(a, spheres);  // the members at creation
  engine::Cloth* b = Flag();

  Effector();
  ExpectSpheres(a, spheres);
  ExpectSpheres(b, spheres);

  second->SetEnabled(false);
  ExpectSpheres(a, {spheres[0], spheres[2]});
  second->SetEnabled(true);
  // An effector that is enabled again joins at the end: the order goes from 0, 1, 2 through 0, 2
  // to 0, 2, 1.
  ExpectSpheres(b, {spheres[0], spheres[2], spheres[1]});
}

TEST_F(ClothHandlerTest, DestroyedHandlerStopsUpdatingItsCloth) {
  Effector();
  engine::Cloth* cloth = Flag();
  // Removes just the component; the cloth stays, and the tick below carries out the removal.
  engine::Object::Destroy(handler);
  world.Tick(0.02f);
  Effector();
  // The cloth keeps the sphere it had and doesn't get the second one.
  EXPECT_EQ(cloth->sphereColliders().size(), 1u);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Cloth
