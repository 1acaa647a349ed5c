/*
 * Checks that a tower's finder picks the nearest living enemy within the tower's current radius,
 * and that a slowing tower passes over enemies already slowed. MakeTower must come first in a test
 * because it also builds the finder that Find uses. Enemies are then placed, slowed, killed or
 * moved between searches, with no frame ticked, so each search has to work from the live state.
 */
#include "Scripts/Units/UnitFinders/TowerEnemyFinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Modifiers/PlusModifier.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Towers/TowerConfig.h"
#include "Scripts/TowerDefence/Towers/TowerView.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "tests/Scripts/Units/Base/UnitTestSupport.h"

namespace Scripts::Units::UnitFinders {
namespace {

using TowerDefence::Towers::Tower;
using TowerDefence::Towers::TowerConfig;

// A tower of range 5 at the origin, slowing or not, with a finder of its own.
class TowerEnemyFinderTest : public Testing::UnitFixture {
 protected:
  Tower* MakeTower(bool slowDown) {
    auto& assets = world.Service<engine::AssetDatabase>();
    const std::string name = slowDown ? "frost" : "cannon";
    auto* config = assets.Add("tower." + name, std::make_unique<TowerConfig>()).Get();
    engine::GameObject* model = engine::GameObject::CreateInScene(name + " model", templates);
    EXPECT_TRUE(engine::SetFieldRef(*config, "_towerViewTemplate", model->AddComponent<TowerDefence::Towers::TowerView>()).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_slowDown", slowDown ? "true" : "false").Ok());
    EXPECT_TRUE(engine::SetField(*config, "_radiusSettings", R"({"_maxValue":5,"_defaultValue":5})").Ok());
    auto* tower = engine::GameObject::Create(name)->AddComponent<Tower>();
    // The configuration is complete by now, so the tower takes radius 5 and the slowing flag from
    // it. The finder is built afterwards from the radius of the tower that has been set up.
    tower->Setup(config);
    finder = std::make_unique<TowerEnemyFinder>(tower, tower->transform(), *tower->Radius());
    return tower;
  }

  EnemyUnit* MakeEnemyAt(const std::string& name, const engine::Vector3& position) {
    EnemyUnit* enemy = MakeEnemy(name);
    enemy->transform()->SetPosition(position);
    // Enemy and impacts manager are linked both ways: the manager needs the enemy it acts on, and
    // Slow reaches the manager through the enemy.
    auto* impacts = enemy->gameObject()->AddComponent<Enemies::Impacts::EnemyImpactsManager>();
    EXPECT_TRUE(engine::SetFieldRef(*impacts, "_enemyUnit", enemy).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_enemyImpactsManager", impacts).Ok());
    return enemy;
  }

  // No test here ticks after calling this, so the 2 s slow-down does not run out before the
  // search. A failed ASSERT leaves only this helper, not the test that called it.
  static void Slow(EnemyUnit* enemy) {
    Enemies::Impacts::SlowDown slowDown;
    slowDown.Multiplier = 0.75f;
    slowDown.Duration = 2;
    enemy->EnemyImpactsManager()->ApplyImpact(slowDown);
    ASSERT_TRUE(enemy->EnemyImpactsManager()->HasSlowDown());
  }

  EnemyUnit* Find() {
    EnemyUnit* found = nullptr;
    const bool ok = finder->TryFindUnit(found);
    EXPECT_EQ(ok, found != nullptr);
    return found;
  }

  std::unique_ptr<TowerEnemyFinder> finder;
};

TEST_F(TowerEnemyFinderTest, TheNearestLivingEnemyWithinRangeBoundIncludedTiesToTheEarlier) {
  Tower* tower = MakeTower(false);
  EnemyUnit* first = MakeEnemyAt("First", {5, 0, 0});
  EnemyUnit* second = MakeEnemyAt("Second", {0, 0, -5});
  MakeEnemyAt("Outside", {0, 5.5f, 0});
  EXPECT_EQ(Find(), first);
  first->Health().SetCurrentValue(0);
  EXPECT_EQ(Find(), second);
  second->Health().SetCurrentValue(0);
  EXPECT_EQ(Find(), nullptr);
  tower->Radius()->RadiusModifiers().push_back(std::make_shared<Abilities::Modifiers::PlusModifier>(1.0f));
  // Both enemies at distance 5 are dead, so the one found is the enemy at 5.5, now inside 5 + 1 =
  // 6.
  EXPECT_NE(Find(), nullptr) << "the range is read processed";
}

TEST_F(TowerEnemyFinderTest, ASlowingTowerSkipsEnemiesSlowedAlready) {
  MakeTower(true);
  EnemyUnit* near = MakeEnemyAt("Near", {2, 0, 0});
  EnemyUnit* far = MakeEnemyAt("Far", {4, 0, 0});
  EXPECT_EQ(Find(), near);
  // Still the nearest at 2, so only the slow-down can make the finder move on to the enemy at 4.
  Slow(near);
  EXPECT_EQ(Find(), far);
  Slow(far);
  EXPECT_EQ(Find(), nullptr);
}

TEST_F(TowerEnemyFinderTest, AnOrdinaryTowerTargetsSlowedEnemiesAlike) {
  MakeTower(false);
  EnemyUnit* near = MakeEnemyAt("Near", {2, 0, 0});
  MakeEnemyAt("Far", {4, 0, 0});
  Slow(near);
  EXPECT_EQ(Find(), near);
}

TEST_F(TowerEnemyFinderTest, EnemiesAreSeenWhereAndAsTheyAreAtTheSearch) {
  // Searches in one frame, nothing ticked between them: every change shows in the next search.
  MakeTower(false);
  EnemyUnit* thief = MakeEnemyAt("Thief", {8, 0, 0});
  EXPECT_EQ(Find(), nullptr);
  thief->transform()->SetPosition({3, 0, 0});
  EXPECT_EQ(Find(), thief) << "moved into range";
  EnemyUnit* nearer = MakeEnemyAt("Nearer", {1, 0, 0});
  EXPECT_EQ(Find(), nearer) << "a new enemy";
  engine::Object::DestroyImmediate(nearer->gameObject());
  EXPECT_EQ(Find(), thief) << "a destroyed one";
  engine::GameObject* cart = engine::GameObject::Create("Cart");
  // The cart is still at the origin, so the thief stays at x = 3 and in range. Moving the cart by
  // 4 then takes him to x = 7, past the radius of 5, without his own position being set.
  thief->transform()->SetParent(cart->transform(), true);
  EXPECT_EQ(Find(), thief);
  cart->transform()->SetPosition({4, 0, 0});
  EXPECT_EQ(Find(), nullptr) << "carried out of range by its parent";
}

TEST_F(TowerEnemyFinderTest, NothingOnceTheTowerIsGone) {
  Tower* tower = MakeTower(false);
  MakeEnemyAt("Thief", {1, 0, 0});
  // The enemy at distance 1 is well in range, so finding nothing can only come from the tower
  // being gone. The finder itself outlives the tower here.
  engine::Object::DestroyImmediate(tower->gameObject());
  EXPECT_EQ(Find(), nullptr);
}

}  // namespace
}  // namespace Scripts::Units::UnitFinders
