/*
 * Kills, slows and animates thieves, then checks what happens to their cargo, their bodies and the
 * hero. Who deals the killing blow decides where stolen crystals go: a tower returns them at once,
 * the hero makes them scatter and fly to him. A dead thief stays listed until its body is
 * destroyed about two seconds later, and the level's stock check waits for that too. Times are
 * given in sixteenths of a second, with one check shortly before a deadline and one shortly after.
 * The second group of tests uses a two-layer animator and reads its transition log.
 */
#include <gtest/gtest.h>

#include "Engine/Content/Instantiate.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Pickups/PickupResult.h"
#include "Scripts/Units/Enemies/DamagePlayerTrigger.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/Enemies/StolenResources.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/UnitLookAt.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Units/ThiefFixture.h"

namespace Scripts::Units::Testing {
namespace {

using Enemies::Impacts::EnemyImpactsManager;
using Enemies::Impacts::SlowDown;

class EnemyDeathTest : public ThiefTest {
 protected:
  // A thief running off with count crystals on its back.
  EnemyUnit* MakeCarrier(int count) {
    EnemyUnit* thief = MakeThief({10, 0, 10});
    for (int i = 0; i < count; ++i) {
      Idler::IdlerItem* item = engine::Instantiate(itemTemplate, Vector3{10, 1, 10}, engine::Quaternion::identity);
      // A carried crystal is recorded twice, in the stolen list and in the stack on the thief's
      // back, just as a real theft leaves it. Filling only one of them would give a thief whose
      // list and visible load disagree.
      thief->StolenResources().AddResource(item);
      EXPECT_TRUE(thief->Inventory().TryPopulate(item, 0));
    }
    return thief;
  }

  // The hit goes through the attack visitor instead of setting health directly, because the
  // visitor is told who the killer is and the fate of the cargo depends on that. The 1000 damage
  // is far more than a thief's health, so one call is enough.
  static void Kill(EnemyUnit* thief, engine::Object* killer) {
    thief->gameObject()->GetComponent<Scripts::Attacks::Visitors::UnitAttackVisitor>()->Visit(killer, 1000);
  }

  int Crystals() const { return hero->Resources().Crystals().Value(); }
};

TEST_F(EnemyDeathTest, AThiefKilledByATowerGivesItsItemsBackAtOnce) {
  EnemyUnit* thief = MakeCarrier(3);
  // The list is copied before the kill, and its Ref entries read as null once their items are
  // destroyed, so they can still be checked afterwards.
  std::vector<engine::Ref<Idler::IdlerItem>> items = thief->StolenResources().StolenResourcesList();
  engine::Ref<EnemyUnit> handle(thief);
  Kill(thief, engine::GameObject::Create("Tower"));

  EXPECT_EQ(Crystals(), 3);
  EXPECT_TRUE(thief->InDestroying());
  EXPECT_EQ(thief->Death()->IsDead(), true);
  Run(0.0625f);
  for (const auto& item : items) EXPECT_EQ(item.Get(), nullptr) << "the carried items vanish";
  EXPECT_EQ(thief->StolenResources().StolenResourcesList().size(), 3u) << "the list stays until the body goes";
  EXPECT_EQ(EnemyUnit::AllEnemies().size(), 1u);
  EXPECT_FALSE(thief->NavigationAgent()->enabled());

  // The body is still there 1.9375 s after the kill (0.0625 + 1.875) and gone at 2.0625 s, which
  // places the destroy delay between the two.
  Run(1.875f);
  EXPECT_NE(handle.Get(), nullptr);
  Run(0.125f);
  EXPECT_EQ(handle.Get(), nullptr) << "the body is destroyed after the destroy delay";
  EXPECT_TRUE(EnemyUnit::AllEnemies().empty());
}

TEST_F(EnemyDeathTest, AThiefKilledByTheHeroScattersItsItemsWhichThenFlyIntoHim) {
  EnemyUnit* thief = MakeCarrier(3);
  std::vector<engine::Ref<Idler::IdlerItem>> items = thief->StolenResources().StolenResourcesList();
  Kill(thief, hero);

  EXPECT_EQ(Crystals(), 0);
  for (const auto& item : items) {
    ASSERT_NE(item.Get(), nullptr);
    EXPECT_EQ(item.Get()->transform()->parent(), nullptr) << "taken out of the stack";
  }
  // By 0.4375 s the crystals lie on the ground at height 0.5, between 1 and 4 units from where the
  // thief died at (10, 0, 10). The distance is measured with y set to zero, so the height does not
  // add to it.
  Run(0.4375f);
  for (const auto& item : items) {
    const Vector3 landed = item.Get()->transform()->position();
    const float distance = Vector3::Distance({landed.x, 0, landed.z}, {10, 0, 10});
    EXPECT_NEAR(landed.y, 0.5f, 1e-4f);
    EXPECT_GE(distance, 1 - 1e-3f);
    EXPECT_LE(distance, 4 + 1e-3f);
  }
  // At 0.8125 s after the kill nothing is credited yet, and at 1.0625 s all three crystals are.
  // The hero is paid on arrival, not when the items start to fly.
  Run(0.375f);
  EXPECT_EQ(Crystals(), 0) << "still in flight";
  Run(0.25f);
  EXPECT_EQ(Crystals(), 3);
  for (const auto& item : items) EXPECT_EQ(item.Get(), nullptr);
}

TEST_F(EnemyDeathTest, ExperiencePickupsDropOnlyInTowerDefence) {
  auto& assets = world.Service<engine::AssetDatabase>();
  auto* experience = assets.Add("experience", std::make_unique<Pickups::ExperiencePickupResult>()).Get();
  // The template sits in a hidden scene, and the empty AllPickups() after the first kill also
  // shows that it is not counted as a drop itself.
  engine::GameObject* pickupObject = engine::GameObject::CreateInScene("Experience", world.CreateHiddenScene("Drops"));
  pickupObject->AddComponent<engine::SphereCollider>();
  auto* pickupTemplate = pickupObject->AddComponent<Pickups::Pickup>();
  ASSERT_TRUE(engine::SetFieldRef(*pickupTemplate, "_result", experience).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*enemyConfig, "_pickupOnDeathTemplate", pickupTemplate).Ok());
  ASSERT_TRUE(engine::SetField(*enemyConfig, "_pickupSpawnCount", "2").Ok());

  // This kill happens before tower defence with the same config, so the mode is the only thing
  // that separates it from the second kill, which drops the two configured pickups.
  Kill(MakeThief({0, 0, 0}), hero);
  EXPECT_TRUE(Pickups::Pickup::AllPickups().empty());

  EnterTowerDefence();
  EnemyUnit* thief = MakeThief({0, 0, 0});
  Kill(thief, hero);
  ASSERT_EQ(Pickups::Pickup::AllPickups().size(), 2u);
  for (const auto& pickup : Pickups::Pickup::AllPickups()) EXPECT_EQ(pickup.Get()->EnemyUnit(), thief);
}

TEST_F(EnemyDeathTest, ASecondSlowDownRenewsTheFirstInsteadOfAddingToIt) {
  EnemyUnit* thief = MakeThief({0, 0, 0});
  auto* impacts = thief->gameObject()->AddComponent<EnemyImpactsManager>();
  ASSERT_TRUE(engine::SetFieldRef(*impacts, "_enemyUnit", thief).Ok());
  engine::ParticleSystem* effect =
      engine::GameObject::CreateInScene("Frost", world.CreateHiddenScene("Effects"))->AddComponent<engine::ParticleSystem>();

  // The first number scales the speed and the second is the duration: 100 * 0.5 gives 50. The
  // agent's own speed must follow the ability's, since both are checked.
  impacts->ApplyImpact(SlowDown{0.5f, 1.0f, effect, {0, 2, 0}});
  EXPECT_TRUE(impacts->HasSlowDown());
  EXPECT_FLOAT_EQ(thief->Speed().CurrentValue(), 50);
  EXPECT_FLOAT_EQ(thief->NavigationAgent()->speed(), 50);
  ASSERT_EQ(thief->gameObject()->GetComponentsInChildren<engine::ParticleSystem>().size(), 1u);

  Run(0.5f);
  impacts->ApplyImpact(SlowDown{0.25f, 1.0f, effect, {0, 2, 0}});
  // The new factor replaces the old one, so the speed is 100 * 0.25 = 25. Stacked slow-downs would
  // give 100 * 0.5 * 0.25 = 12.5.
  EXPECT_FLOAT_EQ(thief->Speed().CurrentValue(), 25);
  EXPECT_EQ(impacts->ImpactRequests().size(), 1u);
  EXPECT_EQ(thief->gameObject()->GetComponentsInChildren<engine::ParticleSystem>().size(), 1u) << "one effect";

  // This is 1.4375 s after the first hit but only 0.9375 s after the second, so the slow-down
  // would be over if the time still ran from the first. The next step reaches 1.0625 s after the
  // second and ends it.
  Run(0.9375f);
  EXPECT_TRUE(impacts->HasSlowDown()) << "the second hit renewed the time";
  Run(0.125f);
  EXPECT_FALSE(impacts->HasSlowDown());
  EXPECT_FLOAT_EQ(thief->Speed().CurrentValue(), 100);
  EXPECT_FLOAT_EQ(thief->NavigationAgent()->speed(), 100);
  EXPECT_TRUE(thief->gameObject()->GetComponentsInChildren<engine::ParticleSystem>().empty());

  Kill(thief, hero);
  impacts->ApplyImpact(SlowDown{0.5f, 1.0f, effect, {}});
  EXPECT_FALSE(impacts->HasSlowDown()) << "a dead enemy takes no impact";
}

TEST_F(EnemyDeathTest, TouchingTheHeroHurtsHimOncePerEntry) {
  ASSERT_TRUE(engine::SetField(*enemyConfig, "_playerCollisionDamageSettings",
                               R"({"_maxValue":100,"_defaultValue":30})")
                  .Ok());
  EnemyUnit* thief = MakeThief({0, 0, 0});
  auto* trigger = thief->gameObject()->AddComponent<Enemies::DamagePlayerTrigger>();
  ASSERT_TRUE(engine::SetFieldRef(*trigger, "_enemyUnit", thief).Ok());
  auto* heroCollider = hero->gameObject()->AddComponent<engine::SphereCollider>();
  hero->gameObject()->AddComponent<Scripts::Attacks::Visitors::UnitAttackVisitor>();
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::SphereCollider>();
  const float start = hero->Health().CurrentValue();

  // Of these three calls only the first costs the hero 30: staying in contact adds nothing, and
  // the stranger's collider has no effect on him. A further entry costs another 30, even without
  // an exit in between.
  trigger->OnTriggerEnter(heroCollider);
  trigger->OnTriggerStay(heroCollider);
  trigger->OnTriggerEnter(stranger);
  EXPECT_FLOAT_EQ(hero->Health().CurrentValue(), start - 30);
  trigger->OnTriggerEnter(heroCollider);
  EXPECT_FLOAT_EQ(hero->Health().CurrentValue(), start - 60);

  Kill(thief, engine::GameObject::Create("Tower"));
  trigger->OnTriggerEnter(heroCollider);
  EXPECT_FLOAT_EQ(hero->Health().CurrentValue(), start - 60) << "a dying thief hurts nobody";
}

TEST_F(EnemyDeathTest, TheLastCarrierLeavingPlayWithNoStockLeftLosesTheLevel) {
  // The warehouse starts with no stock, so the crystals on the two thieves are all that keeps the
  // level going.
  AddWarehouse({0, 0, 0}, 0, {{2, 0, 0}});
  EnterTowerDefence();
  int ranOut = 0;
  engine::ScopedConnection listening = resourceContainers->ResourcesRanOut.Subscribe([&] { ++ranOut; });
  EnemyUnit* byTower = MakeCarrier(1);
  EnemyUnit* byHero = MakeCarrier(2);

  Kill(byTower, engine::GameObject::Create("Tower"));
  Run(2.0625f);
  ASSERT_EQ(EnemyUnit::AllEnemies().size(), 1u) << "the first body is gone";
  EXPECT_EQ(ranOut, 0) << "a carrier is still in play";

  Kill(byHero, hero);
  // The hero's crystals have already reached him by now, as they take about one second, yet the
  // event still waits. It is the removal of the last body, after about two seconds, that triggers
  // it.
  Run(1.875f);
  EXPECT_EQ(ranOut, 0) << "its body still counts until it goes";
  Run(0.1875f);
  EXPECT_TRUE(EnemyUnit::AllEnemies().empty());
  EXPECT_EQ(ranOut, 1);
}

}  // namespace
}  // namespace Scripts::Units::Testing

namespace Scripts::Units::Testing {
namespace {

class EnemyAnimatorTest : public ThiefTest {
 protected:
  // The order of the layers matters: "Base" becomes layer 0, where the death is looked for, and
  // "Torso" becomes layer 1, where Swings() counts attacks.
  EnemyAnimatorTest() {
    controller = world.Service<engine::AssetDatabase>()
                     .Add("controller.thief", std::make_unique<engine::RuntimeAnimatorController>())
                     .Get();
    EXPECT_TRUE(engine::SetField(*controller, "_layers",
                                 R"([{"name":"Base","states":[{"name":"Movement","length":1},{"name":"Death","length":1}]},)"
                                 R"({"name":"Torso","states":[{"name":"Idle","length":1},{"name":"Attack","length":1}]}])")
                    .Ok());
  }

  // Leaves animator and driver pointing at the newest thief's components. Swings() and the tests
  // read those fields, so a test should make one animated thief and make it first.
  EnemyUnit* MakeAnimatedThief() {
    return MakeThief({0, 0, 0}, [this](engine::GameObject* go, EnemyUnit* enemy) {
      animator = go->AddComponent<engine::Animator>();
      animator->SetRuntimeAnimatorController(controller);
      auto* viewManager = go->AddComponent<Base::UnitViewManager>();
      EXPECT_TRUE(engine::SetFieldRef(*viewManager, "_animator", animator).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*enemy, "_viewManager", viewManager).Ok());
      driver = go->AddComponent<Enemies::EnemyAnimator>();
      EXPECT_TRUE(engine::SetFieldRef(*driver, "_enemyUnit", enemy).Ok());
    });
  }

  // Counts over the whole transition log, so the result never falls. A repeated count of 1
  // therefore means that no new swing was started.
  int Swings() const {
    int swings = 0;
    for (const engine::AnimatorTransitionRecord& record : animator->transitionLog())
      if (record.stateHash == Animations::AnimatorHashes::Attack && record.layer == 1) ++swings;
    return swings;
  }

  engine::RuntimeAnimatorController* controller = nullptr;
  engine::Animator* animator = nullptr;
  Enemies::EnemyAnimator* driver = nullptr;
};

TEST_F(EnemyAnimatorTest, TheSwingPlaysOnlyWhileTheThiefFacesItsTarget) {
  EnemyUnit* thief = MakeAnimatedThief();
  Run(0.0625f);
  UnitLookAt* lookAt = thief->LookAt();
  lookAt->SetIsEnabled(true);
  lookAt->SetTargetPosition({0, 0, 10});
  lookAt->UpdateView();
  driver->AttackAnimation();
  EXPECT_EQ(Swings(), 1);

  lookAt->SetTargetPosition({10, 0, 0});
  lookAt->UpdateView();
  // The target has moved a quarter turn, from +z to +x, and UpdateView() has already turned the
  // thief part of the way. This check makes sure it is still clearly off target before the attack
  // is tried.
  ASSERT_GT(lookAt->Angle(), 10);
  driver->AttackAnimation();
  EXPECT_EQ(Swings(), 1) << "a thief turned away steals without the swing";
}

TEST_F(EnemyAnimatorTest, DeathPlaysTheDeathStateAndStopsTheWalk) {
  EnemyUnit* thief = MakeAnimatedThief();
  Run(0.0625f);
  thief->gameObject()->GetComponent<Scripts::Attacks::Visitors::UnitAttackVisitor>()->Visit(hero, 1000);
  ASSERT_FALSE(animator->transitionLog().empty());
  // Death has to be the last transition in the log, so a walk or attack state started after it
  // would fail the test.
  EXPECT_EQ(animator->transitionLog().back().stateHash, Animations::AnimatorHashes::Death);
  EXPECT_EQ(animator->transitionLog().back().layer, 0);
  EXPECT_FALSE(thief->LookAt()->IsEnabled());
  EXPECT_FALSE(thief->NavigationAgent()->updatePosition());
}

}  // namespace
}  // namespace Scripts::Units::Testing
