// A raid on the shipped level once the tutorial is done: the countdown runs out in idle, the raid's
// thieves come, the hero fights them off and the siege window pays its crystals back into idle.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"
#include "Scripts/UI/UiSiegeCompletedWindow.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Testing {
namespace {

TEST(SiegePlayTest, TheSmallRaidComesWhenItsCountdownEndsAndIsRepelledForItsCrystals) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  store->SetInt("IsTutorialCompleted", 1);
  store->SetInt("Wood_Warehouse_Received", 15);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  auto* siege = game.world.FindObjectOfType<Sieges::InvokeEnemySiege>(true);
  ASSERT_NE(siege, nullptr);
  ASSERT_NE(siege->CurrentPreset(), nullptr) << "a raid is chosen for a base that passed no level";
  EXPECT_GE(siege->Cooldown(), 90);
  EXPECT_LE(siege->Cooldown(), 150);
  Levels::Game& level = game.Container().Resolve<Levels::Game>();

  for (float t = 0; t < 160 && level.CurrentState() != Levels::Game::State::Siege; t += 0.1f) game.Seconds(0.1f, 0.1f);
  ASSERT_EQ(level.CurrentState(), Levels::Game::State::Siege) << "the countdown ran out in idle";

  auto* window = game.world.FindObjectOfType<UI::UiSiegeCompletedWindow>(true);
  const int crystals = game.Hero()->Resources().Crystals().Value();
  bool claimed = false;
  for (float t = 0; t < 120 && level.CurrentState() == Levels::Game::State::Siege; t += ShippedGame::kDt) {
    if (window->gameObject()->activeSelf() && window->Button()->interactable()) claimed = window->Button()->Press();
    game.FightStep();
  }
  EXPECT_TRUE(claimed) << "the siege window was shown and pressed";
  EXPECT_EQ(level.CurrentState(), Levels::Game::State::Idle);
  EXPECT_EQ(game.Hero()->Resources().Crystals().Value(), crystals + 20) << "the small raid's reward";
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
