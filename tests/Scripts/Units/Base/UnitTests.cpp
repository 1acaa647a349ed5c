/*
 * Checks how a unit finds its model, renderers, animator controller and health, and what happens
 * when the model or the config is swapped at run time. Units are either copied from a hidden
 * template or built directly in the scene, and both routes must end with a working view. Later
 * tests hold on to the old view or the old health to see what becomes of it after the swap.
 */
#include "Scripts/Units/Base/Unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Units/Deaths/UnitDeath.h"
#include "tests/Scripts/Units/Base/UnitTestSupport.h"

namespace Scripts::Units::Base {
namespace {

using engine::Vector3;
using Testing::TestUnit;

class UnitTest : public Testing::UnitFixture {};

// Counts how often the death hook fires for the unit it was built on.
class CountingDeath : public Deaths::UnitDeath {
 public:
  using UnitDeath::UnitDeath;
  int deaths = 0;

 protected:
  void OnDeath() override { ++deaths; }
};

TEST_F(UnitTest, ACopyOfATemplateFindsItsOwnViewRenderersAndController) {
  Configs::EnemyConfig* config = MakeConfig("config.tough", 250);
  engine::GameObject* go = engine::GameObject::CreateInScene("Thief Template", templates);
  // Root and model get different scales, 2 and 0.5, so a mix-up would show. The view must report
  // its own local 0.5, not the combined 1.
  go->transform()->SetLocalScale({2, 2, 2});
  auto* unitTemplate = go->AddComponent<TestUnit>();
  Dress(go, unitTemplate, {0.5f, 0.5f, 0.5f});
  ASSERT_TRUE(engine::SetFieldRef(*unitTemplate, "_config", config).Ok());
  // A renderer beside the model is not the model's.
  engine::GameObject::Create("Shadow", go->transform())->AddComponent<engine::MeshRenderer>();

  TestUnit* unit = engine::Instantiate(unitTemplate);
  ASSERT_NE(unit, nullptr);
  // The hook ran once on the copy, and the count did not start from anything carried over from the
  // template.
  EXPECT_EQ(unit->awakeCount, 1);
  EXPECT_TRUE(Near(unit->RegularScale(), Vector3(2, 2, 2)));
  EXPECT_FLOAT_EQ(unit->Health().CurrentValue(), 250);
  EXPECT_FLOAT_EQ(unit->Health().MaxValue(), 250);
  EXPECT_EQ(unit->Transform(), unit->transform());

  UnitViewManager* viewManager = unit->ViewManager();
  ASSERT_NE(viewManager, nullptr);
  EXPECT_EQ(viewManager->gameObject(), unit->gameObject());
  UnitView* view = viewManager->CurrentView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), unit->transform()) << "the copy's own model, not the template's";
  EXPECT_TRUE(Near(view->RegularScale(), Vector3(0.5f, 0.5f, 0.5f)));
  // Only the mesh below the model counts; the shadow hangs on the root beside it and must stay out
  // of the list.
  ASSERT_EQ(viewManager->Renderers().size(), 1u);
  EXPECT_EQ(viewManager->Renderers()[0]->transform()->parent(), view->transform());
  EXPECT_EQ(unit->Animator(), unit->gameObject()->GetComponent<engine::Animator>());
  EXPECT_EQ(unit->GetCollider(), nullptr);
}

TEST_F(UnitTest, ChangeViewSwapsTheModelUnderTheHolderAndReportsIt) {
  TestUnit* unit = MakeUnit("Hero");
  UnitViewManager* viewManager = unit->ViewManager();
  // Held as a Ref and not a bare pointer, because the test asks later whether the view still
  // exists.
  engine::Ref<UnitView> oldView(viewManager->CurrentView());
  ASSERT_TRUE(oldView.IsAlive()) << "a unit switched on finds its model too";

  engine::GameObject* modelTemplate = engine::GameObject::CreateInScene("Armoured", templates);
  modelTemplate->transform()->SetLocalScale({3, 3, 3});
  auto* viewTemplate = modelTemplate->AddComponent<UnitView>();
  modelTemplate->AddComponent<engine::SkinnedMeshRenderer>();
  engine::GameObject::Create("Helmet", modelTemplate->transform())->AddComponent<engine::MeshRenderer>();

  std::vector<UnitView*> reported;
  auto connection = viewManager->ViewChanged.Subscribe([&](UnitView* view) { reported.push_back(view); });
  viewManager->ChangeView(viewTemplate);

  UnitView* view = viewManager->CurrentView();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view, viewTemplate);
  ASSERT_EQ(reported, std::vector<UnitView*>{view});
  EXPECT_EQ(view->transform()->parent(), viewManager->transform());
  EXPECT_TRUE(Near(view->RegularScale(), Vector3(3, 3, 3)));
  // One renderer sits on the model's root and one on its helmet child, so the search has to cover
  // both, and the old model's mesh must be gone from the list.
  EXPECT_EQ(viewManager->Renderers().size(), 2u);
  // The old model is checked only after a tick, which lets its removal take effect; then the new
  // one is the holder's single child.
  world.Tick(0.02f);
  EXPECT_FALSE(oldView.IsAlive());
  EXPECT_EQ(unit->transform()->childCount(), 1);
}

TEST_F(UnitTest, TheControllerOfCreationComesBackAfterAWeaponsOne) {
  TestUnit* unit = MakeUnit("Hero");
  auto* weaponController =
      world.Service<engine::AssetDatabase>().Add("controller.rifle", std::make_unique<engine::RuntimeAnimatorController>()).Get();
  unit->Animator()->SetRuntimeAnimatorController(weaponController);
  // Nothing is passed in, so the unit must have remembered the controller it had when it was
  // created.
  unit->ViewManager()->SetDefaultAnimatorController();
  EXPECT_EQ(unit->Animator()->runtimeAnimatorController(), controller);
}

// Swapping the config replaces the health object instead of refilling it. Anything subscribed to
// the old one goes silent and has to be built again, as the two death watchers show.
TEST_F(UnitTest, ChangeBaseConfigGivesAFreshHealthThatOldWatchersNeverSee) {
  TestUnit* unit = MakeUnit("Thief", MakeConfig("config.weak", 50));
  Abilities::Health* oldHealth = &unit->Health();
  int oldNotices = 0;
  auto connection = oldHealth->ValueChanged.Subscribe([&](float) { ++oldNotices; });
  CountingDeath before(*unit);

  unit->ChangeBaseConfig(MakeConfig("config.strong", 300));
  EXPECT_NE(&unit->Health(), oldHealth);
  EXPECT_FLOAT_EQ(unit->Health().CurrentValue(), 300);
  EXPECT_FLOAT_EQ(unit->Health().MaxValue(), 300);

  CountingDeath after(*unit);
  // 400 exceeds the new maximum of 300, so this one hit is enough to kill the unit.
  unit->Health().ApplyDamage(400);
  EXPECT_EQ(oldNotices, 0);
  EXPECT_EQ(before.deaths, 0) << "built before the swap, it watches the old health";
  EXPECT_EQ(after.deaths, 1);
}

}  // namespace
}  // namespace Scripts::Units::Base
