/*
 * Checks that when the number of enemies changes, direction arrows are handed to thieves who have
 * loot, up to a cap read from the game settings. The fixture creates the markers manager, the
 * settings and the updater under test, and MakeThief adds enemies wired to them. Tests hide
 * arrows, destroy thieves or create further enemies to trigger the updater, then compare which
 * arrows are enabled, in order of creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/Enemies/StolenResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/UpdateEnemyMarkersOnEnemyCountChanged.h"
#include "Scripts/Weapons/Weapon.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Units {
namespace {

// Thieves off screen (there is no camera) with stealing arrows, under a cap from the settings.
class EnemyMarkersTest : public Extensions::testing::SceneFixture {
 protected:
  EnemyMarkersTest() {
    Markers::Data::MarkerTemplates record;
    EXPECT_TRUE(engine::SetFieldRef(record, "_warehouseArrowTemplate", MakeArrowTemplate()).Ok());
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Player::PlayerUnit>();
    markers = std::make_unique<Markers::MarkersManager>(engine::GameObject::Create("Markers")->transform(), record, hero);
    settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<Core::GameSettings>()).Get();
    updater = engine::GameObject::Create("Enemy Markers")->AddComponent<UpdateEnemyMarkersOnEnemyCountChanged>();
    updater->Construct(*settings);
  }

  EnemyUnit* MakeThief(const std::string& name, bool robbed = true) {
    EnemyUnit* enemy = MakeEnemy(name);
    auto* status = enemy->gameObject()->AddComponent<Core::Components::VisibleStatusCallbacks>();
    auto* visible = enemy->gameObject()->AddComponent<EnemyDirectionArrowVisible>();
    EXPECT_TRUE(engine::SetFieldRef(*visible, "_enemyUnit", enemy).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_visibleStatus", status).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_directionArrowVisible", visible).Ok());
    visible->Construct(*settings);
    // An enemy that was not robbed gets neither loot nor an arrow, but creating it still changes
    // the enemy count. Tests use such an enemy to trigger the updater without adding a candidate
    // for an arrow.
    if (robbed) {
      enemy->StolenResources().AddResource(MakeItem(name + " loot", false, false));
      Extensions::UnitExtensions::AddDirectionArrow(enemy, *markers);
    }
    return enemy;
  }
  static std::vector<bool> Shown(const std::vector<EnemyUnit*>& thieves) {
    std::vector<bool> shown;
    // A thief without an arrow counts as not shown, so the pointer is checked before it is used.
    for (EnemyUnit* thief : thieves) shown.push_back(thief->DirectionArrow() && thief->DirectionArrow()->IsEnabled());
    return shown;
  }

  std::unique_ptr<Markers::MarkersManager> markers;
  Core::GameSettings* settings = nullptr;
  UpdateEnemyMarkersOnEnemyCountChanged* updater = nullptr;
};

TEST_F(EnemyMarkersTest, WhenAShownThiefDiesTheNextThiefOffScreenGetsItsArrow) {
  std::vector<EnemyUnit*> thieves;
  for (const char* name : {"A", "B", "C", "D"}) thieves.push_back(MakeThief(name));
  EXPECT_EQ(Shown(thieves), (std::vector<bool>{true, true, true, false})) << "the default cap is 3";

  engine::Object::Destroy(thieves[0]->gameObject());
  // Destroy takes effect only when the frame is processed, so the updater sees the lower count
  // after this tick. The destroyed thief must then leave the list before Shown reads it.
  Tick(0.05f);
  thieves.erase(thieves.begin());
  EXPECT_EQ(Shown(thieves), (std::vector<bool>{true, true, true}));
}

TEST_F(EnemyMarkersTest, TheCapComesFromTheSettingsAndThievesWithoutLootAreLeftAlone) {
  // The updater was given the settings in the constructor, yet the cap set now still applies, so
  // it must not be copied at Construct.
  ASSERT_TRUE(engine::SetField(*settings, "_maxEnemyMarkersCount", "2").Ok());
  std::vector<EnemyUnit*> thieves;
  for (const char* name : {"A", "B", "C"}) thieves.push_back(MakeThief(name));
  EXPECT_EQ(Shown(thieves), (std::vector<bool>{true, true, false}));

  // An empty-handed enemy with a hidden arrow, older than C.
  EnemyUnit* idle = thieves[1];
  // This leaves one arrow shown under a cap of 2. The free place must go to C: this enemy is older
  // but has no loot any more.
  idle->DirectionArrow()->Hide();
  idle->StolenResources().Clear();
  MakeThief("E", false);
  EXPECT_EQ(Shown(thieves), (std::vector<bool>{true, false, true})) << "the enemy count changed";
}

TEST_F(EnemyMarkersTest, ADisabledUpdaterNoLongerListens) {
  std::vector<EnemyUnit*> thieves;
  for (const char* name : {"A", "B", "C", "D"}) thieves.push_back(MakeThief(name));
  updater->gameObject()->SetActive(false);
  // Two arrows of three are left, so a listening updater would have a place to fill when E
  // appears. With the updater switched off, both A and D stay hidden.
  thieves[0]->DirectionArrow()->Hide();
  MakeThief("E", false);
  EXPECT_EQ(Shown(thieves), (std::vector<bool>{false, true, true, false}));
}

}  // namespace
}  // namespace Scripts::Units
