/*
 * Exercises the operations that act on a whole scene: the live-enemy registry and its count event,
 * mass removal of enemies, direction arrows, loose items, experience pickups and hit messages.
 * Tests place objects with the shared makers, call a static UnitExtensions function, check what
 * changes at once, then tick the world so tweens and destruction can finish. Objects expected to
 * disappear are watched through Ref handles, since a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/MathTestUtil.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/UnitLookAt.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Extensions {
namespace {

using engine::Ref;
using engine::Vector3;
using Units::EnemyUnit;

class UnitExtensionsTest : public testing::SceneFixture {
 protected:
  // Subscribing is a separate step so that a test chooses when recording starts; changes made
  // before the call are not in counts.
  void ListenToCounts() {
    UnitExtensions::EnemiesCountChanged().Subscribe([this](int n) { counts.push_back(n); });
  }
};

// ---- the live-enemy registry ----

TEST_F(UnitExtensionsTest, EnemiesJoinWhenInitialisedAndLeaveWhenDestroyed) {
  ListenToCounts();
  EnemyUnit* a = MakeEnemy("A");
  EnemyUnit* b = MakeEnemy("B");
  // Leaves both the registry size and the recorded counts untouched.
  MakeEnemy("Not yet initialised", false);
  ASSERT_EQ(EnemyUnit::AllEnemies().size(), 2u);
  EXPECT_EQ(EnemyUnit::AllEnemies()[0].Get(), a);
  EXPECT_EQ(EnemyUnit::AllEnemies()[1].Get(), b);
  engine::Object::Destroy(a->gameObject());
  // Destruction is carried out by the world's tick, so one frame must pass before the registry is
  // read.
  Tick(0.05f);
  ASSERT_EQ(EnemyUnit::AllEnemies().size(), 1u);
  EXPECT_EQ(EnemyUnit::AllEnemies()[0].Get(), b);
  // One entry for A joining, one for B joining, one for A leaving.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(UnitExtensionsTest, RaiseEnemiesCountChangedPassesTheValueOn) {
  UnitExtensions::RaiseEnemiesCountChanged(7);  // no listeners: nothing happens
  // Subscribing after the first raise shows that the 7 is not replayed to a late listener.
  ListenToCounts();
  UnitExtensions::RaiseEnemiesCountChanged(4);
  EXPECT_EQ(counts, std::vector<int>{4});
}

TEST_F(UnitExtensionsTest, EachWorldStartsWithAnEmptyRegistry) {
  MakeEnemy("A");
  {
    // The registry is reached through a static call but follows the current world. The inner world
    // is current inside this block, and the outer one with its single enemy is back once it is
    // destroyed.
    engine::World other;
    EXPECT_TRUE(EnemyUnit::AllEnemies().empty());
  }
  EXPECT_EQ(EnemyUnit::AllEnemies().size(), 1u);
}

// ---- DestroyEnemies ----

TEST_F(UnitExtensionsTest, DestroyEnemiesOnAnEmptyRegistryDoesNothing) {
  engine::LogCapture log;
  ListenToCounts();
  // Comparing object totals shows that the call leaves no helper object behind when there is
  // nothing to destroy.
  const size_t objects = world.objectCount();
  UnitExtensions::DestroyEnemies();
  Tick(0.5f);
  EXPECT_EQ(world.objectCount(), objects);
  // No event is raised for a count that was zero and stays zero.
  EXPECT_TRUE(counts.empty());
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(UnitExtensionsTest, DestroyEnemiesScalesEveryEnemyOutAndDestroysItWithoutADeath) {
  EnemyUnit* a = MakeEnemy("A");
  EnemyUnit* b = MakeEnemy("B");
  // Switched on first, so that finding it off later proves that DestroyEnemies did it.
  a->LookAt()->SetIsEnabled(true);
  // A five second move is far from finished when the enemies are destroyed, so it can be inactive
  // afterwards only if it was stopped.
  engine::Tween walk = engine::Tween::LocalMove(a->transform(), {10, 0, 0}, 5);
  // Counts health changes on both enemies; zero at the end shows that the removal does not go
  // through health, as a kill would.
  int healthEvents = 0;
  a->Health().ValueChanged.Subscribe([&](float) { ++healthEvents; });
  b->Health().ValueChanged.Subscribe([&](float) { ++healthEvents; });
  ListenToCounts();
  Ref<EnemyUnit> refA(a), refB(b);

  UnitExtensions::DestroyEnemies();
  // Checked before any tick: the enemies are marked and stop looking and navigating within the
  // call itself, while the scaling still lies ahead.
  for (EnemyUnit* enemy : {a, b}) {
    EXPECT_TRUE(enemy->InDestroying());
    EXPECT_FALSE(enemy->LookAt()->IsEnabled());
    EXPECT_FALSE(enemy->NavigationAgent()->enabled());
  }
  EXPECT_FALSE(walk.IsActive());

  // Three frames in, the scale lies strictly between 1 and 0 and the object still exists. After
  // 0.4 seconds in total it must be gone.
  Tick(0.15f);
  ASSERT_TRUE(refA.IsAlive());
  EXPECT_LT(a->transform()->localScale().x, 1.0f);
  EXPECT_GT(a->transform()->localScale().x, 0.0f);
  Tick(0.25f);
  EXPECT_FALSE(refA.IsAlive());
  EXPECT_FALSE(refB.IsAlive());
  EXPECT_TRUE(EnemyUnit::AllEnemies().empty());
  // Recording began with two enemies present, so each removal is reported separately: 1, then 0.
  EXPECT_EQ(counts, (std::vector<int>{1, 0}));
  EXPECT_EQ(healthEvents, 0);
}

TEST_F(UnitExtensionsTest, AreAllEnemiesDead) {
  // With no enemies registered the answer is true.
  EXPECT_TRUE(UnitExtensions::AreAllEnemiesDead());
  EnemyUnit* a = MakeEnemy("A");
  EnemyUnit* b = MakeEnemy("B");
  EXPECT_FALSE(UnitExtensions::AreAllEnemiesDead());
  // A has no health left but has not been removed, and B still lives, so the answer stays false
  // until B reaches zero too.
  a->Health().SetCurrentValue(0);
  EXPECT_FALSE(UnitExtensions::AreAllEnemiesDead());
  b->Health().SetCurrentValue(0);
  EXPECT_TRUE(UnitExtensions::AreAllEnemiesDead());
}

// ---- direction arrows ----

class UnitExtensionsArrowTest : public UnitExtensionsTest {
 protected:
  // Builds a markers manager with one arrow template, a root to hold the arrows and a hero.
  UnitExtensionsArrowTest() {
    Markers::Data::MarkerTemplates templatesRecord;
    EXPECT_TRUE(engine::SetFieldRef(templatesRecord, "_warehouseArrowTemplate", MakeArrowTemplate()).Ok());
    markersRoot = engine::GameObject::Create("Markers")->transform();
    hero = engine::GameObject::Create("Hero")->AddComponent<Units::Player::PlayerUnit>();
    markers = std::make_unique<Markers::MarkersManager>(markersRoot, templatesRecord, hero);
  }

  // An enemy whose arrow visibility sees it off screen (it has no visibility check of its own).
  EnemyUnit* MakeThief(const std::string& name) {
    // Unlike the other makers, this wires the component onto an enemy that is already active and
    // initialised. The references run both ways, so both must be set.
    EnemyUnit* enemy = MakeEnemy(name);
    auto* visible = enemy->gameObject()->AddComponent<Units::EnemyDirectionArrowVisible>();
    EXPECT_TRUE(engine::SetFieldRef(*visible, "_enemyUnit", enemy).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_directionArrowVisible", visible).Ok());
    return enemy;
  }

  engine::Transform* markersRoot = nullptr;
  Units::Player::PlayerUnit* hero = nullptr;
  // Derived members are destroyed before the base fixture's, so the manager goes while the world,
  // its root and its hero still exist.
  std::unique_ptr<Markers::MarkersManager> markers;
};

TEST_F(UnitExtensionsArrowTest, AddDirectionArrowGivesTheEnemyAHiddenStealingArrow) {
  // A plain enemy has no arrow visibility component, so its arrow is created but stays switched
  // off.
  EnemyUnit* enemy = MakeEnemy("Thief");
  UnitExtensions::AddDirectionArrow(enemy, *markers);
  ASSERT_TRUE(enemy->HasDirectionArrow());
  Markers::DirectionArrow* arrow = enemy->DirectionArrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->Target(), enemy->transform());
  EXPECT_EQ(arrow->transform()->parent(), markersRoot);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_EQ(arrow->ViewTransform()->localScale(), Vector3::zero);
  EXPECT_FALSE(arrow->IsEnabled());
  // Created and enabled are counted separately: the manager lists one marker while no enemy has an
  // enabled one.
  EXPECT_EQ(UnitExtensions::GetEnemiesCountWithEnabledMarker(), 0);
  EXPECT_EQ(markers->AllMarkers().size(), 1u);
}

TEST_F(UnitExtensionsArrowTest, AThiefOffScreenShowsItsArrowAtOnceUpToTheCap) {
  std::vector<EnemyUnit*> thieves;
  // One more thief than the cap of three; arrows are enabled in the order of the calls, so the
  // fourth thief is the one left out.
  for (int i = 0; i < 4; ++i) thieves.push_back(MakeThief("Thief " + std::to_string(i)));
  for (EnemyUnit* thief : thieves) UnitExtensions::AddDirectionArrow(thief, *markers);
  EXPECT_EQ(UnitExtensions::GetEnemiesCountWithEnabledMarker(), 3);
  EXPECT_TRUE(thieves[0]->DirectionArrow()->IsEnabled());
  EXPECT_TRUE(thieves[2]->DirectionArrow()->IsEnabled());
  EXPECT_FALSE(thieves[3]->DirectionArrow()->IsEnabled());
  // The enabled flag is set at once, but the graphic needs time to grow to the template's 1.5.
  Tick(0.5f);
  EXPECT_TRUE(Near(thieves[0]->DirectionArrow()->ViewTransform()->localScale(), Vector3(1.5f, 1.5f, 1.5f)));
}

TEST_F(UnitExtensionsArrowTest, ADestroyedEnemyTakesItsArrowWithIt) {
  EnemyUnit* thief = MakeThief("Thief");
  UnitExtensions::AddDirectionArrow(thief, *markers);
  // Taken before the enemy is destroyed, because the arrow can no longer be reached through it
  // afterwards.
  Ref<Markers::DirectionArrow> arrow(thief->DirectionArrow());
  engine::Object::Destroy(thief->gameObject());
  Tick(0.05f);
  // The enemy is gone after one frame, while its arrow outlives it for a short closing animation
  // and only then leaves the manager's list.
  ASSERT_TRUE(arrow.IsAlive());
  EXPECT_TRUE(arrow->InDestroying());
  Tick(0.4f);
  EXPECT_FALSE(arrow.IsAlive());
  EXPECT_TRUE(markers->AllMarkers().empty());
}

TEST_F(UnitExtensionsArrowTest, SpawnDirectionArrowRefusesAnUnknownKind) {
  // Caught by hand rather than with a throw macro so that the reported parameter name can be
  // checked.
  try {
    markers->SpawnDirectionArrow(static_cast<Markers::Data::ArrowType>(5));
    FAIL() << "no error";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "arrowType");
  }
}

// ---- loose items ----

TEST_F(UnitExtensionsTest, HideAndShowTouchOnlyLooseItems) {
  // The three items cover both flags set, neither set, and just one set; the operations must touch
  // only the first.
  Idler::IdlerItem* loose = MakeItem("Loose", true, true);
  Idler::IdlerItem* carried = MakeItem("Carried", false, false);
  Idler::IdlerItem* bobbing = MakeItem("Bobbing only", true, false);

  UnitExtensions::HideAllUnusedIdlerItems();
  // The collider goes off within the call, before the shrinking has begun.
  EXPECT_FALSE(loose->Collider()->enabled());
  EXPECT_TRUE(carried->Collider()->enabled());
  EXPECT_TRUE(bobbing->Collider()->enabled());
  Tick(0.35f);
  EXPECT_FALSE(loose->gameObject()->activeSelf());
  EXPECT_EQ(loose->transform()->localScale(), Vector3::zero);
  EXPECT_TRUE(carried->gameObject()->activeSelf());
  EXPECT_TRUE(bobbing->gameObject()->activeSelf());
  EXPECT_TRUE(Near(bobbing->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f)));

  UnitExtensions::ShowAllUnusedIdlerItems();
  // The object is active again at once and grows from zero; its collider has to wait for the end
  // of the growth.
  EXPECT_TRUE(loose->gameObject()->activeSelf());
  Tick(0.2f);
  EXPECT_FALSE(loose->Collider()->enabled()) << "the collider comes back only when the show ends";
  Tick(0.25f);
  EXPECT_TRUE(Near(loose->transform()->localScale(), loose->RegularScale()));
  // The remembered scale must survive the hide. Had it been read again from the shrunken object,
  // the item would come back at zero size.
  EXPECT_TRUE(Near(loose->RegularScale(), Vector3(0.5f, 0.5f, 0.5f)));
  EXPECT_TRUE(loose->Collider()->enabled());
}

TEST_F(UnitExtensionsTest, ShowingInterruptsAHideStillRunning) {
  Idler::IdlerItem* loose = MakeItem("Loose", true, true);
  UnitExtensions::HideAllUnusedIdlerItems();
  // Stops partway through the shrink. If the hide kept running beside the show, its end would
  // switch the item off again; if the show took the present size as its goal, the item would stay
  // too small.
  Tick(0.1f);
  UnitExtensions::ShowAllUnusedIdlerItems();
  Tick(0.5f);
  EXPECT_TRUE(loose->gameObject()->activeSelf());
  EXPECT_TRUE(Near(loose->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f)));
  EXPECT_TRUE(loose->Collider()->enabled());
}

// ---- pickups ----

// A result kind of the tests' own, beside the game's experience result.
class CoinResult : public Pickups::PickupResult {
 public:
  // Derives straight from the general result type, so a pickup carrying it must survive the
  // experience clean-up.
  void Execute(Units::Player::PlayerUnit&) override {}
};
// Shows that the kind test accepts derived classes and not just the exact experience type.
class BigExperienceResult : public Pickups::ExperiencePickupResult {};

TEST_F(UnitExtensionsTest, DestroyAllExperiencePickupsLeavesOtherKinds) {
  Ref<Pickups::Pickup> experience(MakePickup<Pickups::ExperiencePickupResult>("Experience"));
  Ref<Pickups::Pickup> derived(MakePickup<BigExperienceResult>("Big experience"));
  Ref<Pickups::Pickup> coin(MakePickup<CoinResult>("Coin"));
  ASSERT_EQ(Pickups::Pickup::AllPickups().size(), 3u);
  UnitExtensions::DestroyAllExperiencePickups();
  // Read before ticking: automatic destruction is turned off within the call, while the pickup
  // itself still exists.
  EXPECT_FALSE(experience->AutoDestroy());
  Tick(0.4f);
  EXPECT_FALSE(experience.IsAlive());
  EXPECT_FALSE(derived.IsAlive());
  ASSERT_TRUE(coin.IsAlive());
  EXPECT_TRUE(coin->gameObject()->activeSelf());
  ASSERT_EQ(Pickups::Pickup::AllPickups().size(), 1u);
  EXPECT_EQ(Pickups::Pickup::AllPickups()[0], coin);
}

// ---- hit messages ----

TEST_F(UnitExtensionsTest, PlayHitMessageShowsTheTextNearTheUnitAndGoesAway) {
  // The template's timings give a life of about one second: 0.5 rising, 0.3 waiting and 0.2 fading
  // out, with the fade-in running during the rise.
  engine::GameObject* templateObject = engine::GameObject::CreateInScene("Damage", templates);
  auto* hitTemplate = templateObject->AddComponent<HitMessages::HitMessage>();
  auto* label = templateObject->AddComponent<engine::TextLabel>();
  ASSERT_TRUE(engine::SetFieldRef(*hitTemplate, "_value", label).Ok());
  ASSERT_TRUE(engine::SetField(*hitTemplate, "_distance", "1").Ok());
  ASSERT_TRUE(engine::SetField(*hitTemplate, "_moveDuration", "0.5").Ok());
  ASSERT_TRUE(engine::SetField(*hitTemplate, "_fadeDuration", "0.2").Ok());
  ASSERT_TRUE(engine::SetField(*hitTemplate, "_destroyDelay", "0.3").Ok());
  EnemyUnit* unit = MakeEnemy("Target");
  unit->transform()->SetPosition({10, 0, 0});

  HitMessages::HitMessage* message =
      UnitExtensions::PlayHitMessage(unit, hitTemplate, "-25", {0, 2, 0}, engine::Color::red);
  ASSERT_NE(message, nullptr);
  ASSERT_NE(message, hitTemplate);
  // The message may appear a little away from the unit plus offset, here (10, 2, 0), so the rise
  // is measured from the actual start.
  const Vector3 start = message->transform()->position();
  EXPECT_LE(Vector3::Distance(start, Vector3(10, 2, 0)), 0.75f + 1e-4f);
  EXPECT_EQ(message->Label()->text(), "-25");
  EXPECT_EQ(message->Label()->color().r, 1.0f);
  EXPECT_EQ(message->Label()->color().g, 0.0f);
  // It starts fully transparent, so nothing shows before the fade-in.
  EXPECT_EQ(message->Label()->alpha(), 0.0f);
  EXPECT_EQ(label->text(), "") << "the template is left alone";

  Ref<HitMessages::HitMessage> handle(message);
  Tick(0.5f);
  // The height gained equals the template's distance of 1, reached at the end of the 0.5 second
  // move.
  EXPECT_NEAR(message->transform()->position().y, start.y + 1, 1e-4f);
  EXPECT_FLOAT_EQ(message->Label()->alpha(), 1.0f);
  // 1.1 seconds have now passed, just beyond the one second life.
  Tick(0.6f);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(UnitExtensionsTest, PlayHitMessageWithoutATemplateIsAnError) {
  engine::LogCapture log;
  // The unit is valid, so the single error comes from the null template.
  EnemyUnit* unit = MakeEnemy("Target");
  EXPECT_EQ(UnitExtensions::PlayHitMessage(unit, nullptr, "x", {}), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace Scripts::Extensions
