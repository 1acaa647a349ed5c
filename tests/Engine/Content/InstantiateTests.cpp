/*
 * Checks that Instantiate turns a template or a live object into an independent copy, with
 * references inside the copied tree redirected to the copy and references to anything outside it
 * kept. The journal shows when callbacks run: none on the template, Awake and OnEnable before
 * Instantiate returns, Start in the next frame. When a component type cannot be copied, the call
 * throws and leaves the number of objects in the world unchanged.
 */
#include "Engine/Content/Instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestTypes.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using InstantiateTest = ContentTest;

// Children are addressed by creation order; the index must exist, since the result of GetChild is
// used directly.
GameObject* Child(GameObject* go, int index) { return go->transform()->GetChild(index)->gameObject(); }

TEST_F(InstantiateTest, TemplateCopiesPointAtTheirOwnChildrenAndShareExternalAssets) {
  // Asks for the Turret on the template's root. Instantiate on a component copies its whole object
  // and returns the matching component of the copy.
  Ref<Turret> tpl = database().LoadTemplate<Turret>("turret");
  ASSERT_TRUE(tpl);
  EXPECT_TRUE(tpl->gameObject()->dormant());
  EXPECT_TRUE(journal().empty()) << "a template gets no callbacks";

  Turret* a = Instantiate(tpl, Vector3(1, 2, 3), Quaternion::identity);
  // Turned by 90 degrees, so that the muzzle position checked below shows that rotation reaches
  // the children too.
  Turret* b = Instantiate(tpl, Vector3(-4, 0, 0), Quaternion::Euler(0, 90, 0));
  ASSERT_TRUE(a && b);
  ASSERT_NE(a, b);

  for (Turret* copy : {a, b}) {
    GameObject* root = copy->gameObject();
    EXPECT_EQ(root->scene(), world.activeScene());
    EXPECT_FALSE(root->dormant());
    ASSERT_EQ(root->transform()->childCount(), 2);
    GameObject* muzzle = Child(root, 0);
    GameObject* light = Child(root, 1);
    EXPECT_EQ(muzzle->name(), "Muzzle");
    EXPECT_EQ(light->name(), "Light");
    // The inactive state set in the template carries over to the copy.
    EXPECT_FALSE(light->activeSelf());

    EXPECT_EQ(copy->_muzzle.Get(), muzzle);
    EXPECT_EQ(copy->_sibling.Get(), root->GetComponent<Probe>());
    // The list refers to the root itself as well as to a child, so the root must be remapped too.
    EXPECT_THAT(copy->_points, ElementsAre(Ref<Transform>(root->transform()), Ref<Transform>(muzzle->transform())));
    // The settings asset lies outside the template tree, so both copies share the one instance.
    EXPECT_EQ(copy->_settings, database().Load<TestSettings>("settings-main"));
    EXPECT_FLOAT_EQ(copy->_range, 12.5f);
    EXPECT_FLOAT_EQ(copy->_sibling->_speed, 4.0f);
    EXPECT_EQ(copy->_sibling->_label, "turret probe");
  }
  // Equal muzzles would mean that both copies point at the same child.
  EXPECT_NE(a->_muzzle, b->_muzzle);
  EXPECT_EQ(tpl->_muzzle->transform()->parent(), tpl->transform()) << "the template keeps its own references";

  EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(a->_muzzle->transform()->localPosition(), Vector3(0, 1, 2));
  EXPECT_NEAR(b->_muzzle->transform()->position().x, -4 + 2, 1e-5f) << "muzzle (0,1,2) turned 90 degrees about y";
}

TEST_F(InstantiateTest, LiveObjectIsClonedWithReferencesRemappedAndOutsideOnesKept) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* holder = GameObject::Create("Holder");
  // Moves the parent away from the origin so that local and world placement differ: a copy with
  // local position (1, 0, 0) under it stands at x = 11.
  holder->transform()->SetPosition(Vector3(10, 0, 0));

  GameObject* original = GameObject::Create("Tower");
  original->transform()->SetLocalPosition(Vector3(1, 0, 0));
  original->SetLayer(5);
  original->SetTag("Tower");
  GameObject* head = GameObject::Create("Head", original->transform());
  auto* turret = original->AddComponent<Turret>();
  auto* probe = head->AddComponent<Probe>();
  ASSERT_TRUE(SetField(*probe, "_speed", "9").Ok());
  ASSERT_TRUE(SetFieldRef(*turret, "_muzzle", head).Ok());
  ASSERT_TRUE(SetFieldRef(*turret, "_sibling", head).Ok()) << "an object gives its first Probe";
  // Mixes one object outside the tree with one inside it: the copy must keep the first, redirect
  // the second and leave their order alone.
  ASSERT_TRUE(SetFieldRefs(*turret, "_points", {outside, head}).Ok());
  // Disabled before the copy is made, to show that the enabled flag is copied along with the
  // fields.
  probe->SetEnabled(false);

  Turret* copy = Instantiate(turret, holder->transform());
  ASSERT_NE(copy, nullptr);
  GameObject* root = copy->gameObject();
  EXPECT_EQ(root->transform()->parent(), holder->transform());
  EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 0, 0)) << "local placement kept under the parent";
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(root->tag(), "Tower");

  GameObject* headCopy = Child(root, 0);
  auto* probeCopy = headCopy->GetComponent<Probe>();
  ASSERT_NE(probeCopy, nullptr);
  EXPECT_EQ(copy->_muzzle.Get(), headCopy);
  EXPECT_EQ(copy->_sibling.Get(), probeCopy);
  EXPECT_THAT(copy->_points, ElementsAre(Ref<Transform>(outside->transform()), Ref<Transform>(headCopy->transform())));
  EXPECT_FLOAT_EQ(probeCopy->_speed, 9.0f);
  EXPECT_FALSE(probeCopy->enabled());
  EXPECT_EQ(turret->_muzzle.Get(), head) << "the original is untouched";

  // Without a parent the copy of a child object lands at the scene root at the original's world pose.
  GameObject* loose = Instantiate(head);
  EXPECT_EQ(loose->transform()->parent(), nullptr);
  EXPECT_EQ(loose->transform()->position(), head->transform()->position());
}

TEST_F(InstantiateTest, AwakeAndOnEnableRunBeforeReturnOnTheFinishedCopyAndStartNextFrame) {
  // A template made in code is dormant like a loaded one, so the components added below it log
  // nothing, as the empty journal confirms.
  GameObject* tpl = database().CreateTemplate("probe-pair", "Pair");
  tpl->AddComponent<Probe>();
  GameObject* child = GameObject::Create("Early", tpl->transform());
  child->AddComponent<EarlyProbe>();
  GameObject* asleep = GameObject::Create("Asleep", tpl->transform());
  asleep->AddComponent<Probe>();
  asleep->SetActive(false);
  ASSERT_TRUE(journal().empty());

  // Awake and OnEnable run as a pair for one component before the next component gets its turn.
  // EarlyProbe has order -10 and Probe 0, so the child goes ahead of the root.
  GameObject* copy = Instantiate(tpl);
  // EarlyProbe runs first by ExecutionOrder although it sits below; the inactive child sleeps.
  EXPECT_THAT(journal(), ElementsAre("Awake EarlyProbe Early", "OnEnable Probe Early", "Awake Probe Pair",
                                     "OnEnable Probe Pair"));
  journal().clear();
  world.Tick(0.02f);
  EXPECT_THAT(journal(), ElementsAre("Start Probe Early", "Start Probe Pair"));

  journal().clear();
  // Index 1 is Asleep, the second child created. Its Awake was held back until now and runs inside
  // SetActive, without waiting for a frame.
  Child(copy, 1)->SetActive(true);
  EXPECT_THAT(journal(), ElementsAre("Awake Probe Asleep", "OnEnable Probe Asleep"));
}

TEST_F(InstantiateTest, AwakeSeesTheWholeCopyBuilt) {
  Ref<Turret> tpl = database().LoadTemplate<Turret>("turret");
  Instantiate(tpl);
  // The suffix appears only if _muzzle already points below the new root. Were references
  // redirected after Awake, the muzzle would still belong to the template. Contains is used
  // because the other components of the template write lines too.
  EXPECT_THAT(journal(), ::testing::Contains("Awake Turret Turret own muzzle"));
}

TEST_F(InstantiateTest, UnregisteredComponentTypeIsAnErrorNamingItAndMakesNothing) {
  GameObject* original = GameObject::Create("Odd");
  // The unknown type sits on a child, so the root alone gives no hint of the problem.
  GameObject::Create("Kid", original->transform())->AddComponent<Stray>();
  // Counted after the originals exist, so that a half-built copy left behind would show up as a
  // difference.
  const size_t before = world.objectCount();
  try {
    Instantiate(original);
    FAIL() << "expected an error";
  } catch (const EngineError& e) {
    EXPECT_STREQ(e.what(), "Cannot instantiate object 'Kid': component type Stray is not registered in the TypeRegistry");
  }
  EXPECT_EQ(world.objectCount(), before);
  // The cast picks the GameObject overload; a bare nullptr does not say which pointer type is
  // meant.
  EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), EngineError);
}

}  // namespace
}  // namespace engine::test
