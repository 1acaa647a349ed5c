// The shipped level's tower-defence road played through the joystick and the result windows' buttons:
// the hero stands in the start-wave zone, thieves come from the spawn points over the navigation
// surface, the waves end, the windows pay their crystals and the level is won back into idle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiLevelCompletedWindow.h"
#include "Scripts/UI/UiLevelLoseWindow.h"
#include "Scripts/UI/UiTemporaryUpgradeButton.h"
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Testing {
namespace {

TEST(WavePlayTest, TheNavigationSurfaceIsBuiltAtLoadAndCoversTheBase) {
  auto owned = std::make_unique<ShippedGame>(std::make_shared<engine::MemoryPrefsStore>());
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  // The test never asks for a build, so a mesh with polygons can only come from booting the game.
  auto* surface = game.world.FindObjectOfType<engine::NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(surface->hasNavMesh());
  EXPECT_GT(surface->polygonCount(), 0);
  owned.reset();
}

TEST(WavePlayTest, TheFirstLevelIsWonFromTheStartWaveZoneThroughItsWindows) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  // The stock must be in the store before the game is made on it, since the zone is expected to be
  // active right after boot.
  store->SetInt("Wood_Warehouse_Received", 15);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  auto* zone = game.world.FindObjectOfType<TowerDefence::Triggers::TowerDefenceTrigger>(true);
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->IsActive()) << "offered: a warehouse holds stock";
  Levels::Game& level = game.Container().Resolve<Levels::Game>();

  ASSERT_TRUE(game.WalkTo(zone->transform()->position(), 0.3f));
  // Waits up to 180 ticks for the zone to fill and leaves as soon as the state changes; the
  // assertion below tells success from running out of ticks.
  for (int i = 0; i < 180 && level.CurrentState() != Levels::Game::State::TowerDefence; ++i) game.Tick();
  ASSERT_EQ(level.CurrentState(), Levels::Game::State::TowerDefence) << "the zone filled and the level began";
  // Stand between the warehouse and the mine, where the thieves come.
  game.WalkTo({0, 0, 3}, 0.5f);

  auto* waveWindow = game.world.FindObjectOfType<UI::UiWaveCompletedWindow>(true);
  auto* winWindow = game.world.FindObjectOfType<UI::UiLevelCompletedWindow>(true);
  auto* upgrades = game.world.FindObjectOfType<UI::UiTemporaryUpgradesWindow>(true);
  ASSERT_NE(waveWindow, nullptr);
  ASSERT_NE(winWindow, nullptr);
  auto* spawner = game.world.FindObjectOfType<Units::Spawner::EnemySpawner>();
  int wavesEnded = 0;
  // Subscribed before the loop starts stepping the fight, so that the end of the first wave is
  // counted too.
  auto waveEnded = spawner->WaveCompleted.Subscribe([&] { ++wavesEnded; });
  int wavesClaimed = 0, walking = 0;
  // Read before a window button is pressed, so rewards paid by the windows show as a rise over
  // this value.
  const int crystalsBefore = game.Hero()->Resources().Crystals().Value();
  // The time limit ends a fight that is never decided. Leaving the loop therefore does not prove a
  // win, which is why the state is checked again afterwards.
  for (float t = 0; t < 240 && level.CurrentState() == Levels::Game::State::TowerDefence; t += ShippedGame::kDt) {
    // Adds one for each moving enemy on each pass, not one per enemy: three thieves walking for
    // ten passes add 30. The total is good only for the check that it is above zero.
    for (Units::EnemyUnit* enemy : game.world.FindObjectsOfType<Units::EnemyUnit>())
      if (const auto* agent = enemy->GetComponent<engine::NavMeshAgent>(); agent && agent->velocity().magnitude() > 0.1f)
        ++walking;
    // Both conditions are needed: a window can be showing while its button does not accept a press
    // yet, and the press is asserted to succeed.
    if (waveWindow->gameObject()->activeSelf() && waveWindow->Button()->interactable()) {
      ASSERT_TRUE(waveWindow->Button()->Press());
      ++wavesClaimed;
    }
    // This press is not added to wavesClaimed, which is why two ended waves leave that count at 1.
    if (winWindow->gameObject()->activeSelf() && winWindow->Button()->interactable()) {
      ASSERT_TRUE(winWindow->Button()->Press());
    }
    // At most one card is taken per pass, because the loop stops at the first press that succeeds.
    // A level without this window is accepted.
    if (upgrades && upgrades->gameObject()->activeSelf()) {
      for (UI::UiTemporaryUpgradeButton* card : game.world.FindObjectsOfType<UI::UiTemporaryUpgradeButton>())
        if (card->Button() && card->Button()->interactable() && card->Button()->Press()) break;
    }
    // Windows are answered before the fight moves on, so a button that became ready in one step is
    // pressed before the next.
    game.FightStep();
  }
  EXPECT_EQ(level.CurrentState(), Levels::Game::State::Idle) << "the level ended";
  EXPECT_EQ(wavesEnded, 2) << "both waves came and ended";
  EXPECT_GT(walking, 0) << "thieves walked the navigation surface";
  EXPECT_EQ(wavesClaimed, 1) << "the first wave's window; the last wave ends in the level window";
  EXPECT_EQ(Progression::GameProgression::PassedLevelsCount(), 1);
  EXPECT_GT(game.Hero()->Resources().Crystals().Value(), crystalsBefore) << "rewards paid";
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
