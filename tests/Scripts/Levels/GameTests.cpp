/*
 * Build and EnterTowerDefence of the fixture drive the level states, and the outcome is read from
 * the current state, the numbers gathered in stateChanges, or lines of the event stream. Build has
 * to run before game is used, as the pointer is null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Platform/EventStream.h"

#include "Engine/Physics/CharacterController.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Levels::Testing {
namespace {

using State = Game::State;

TEST_F(LevelFlowTest, EnteringIdleAtStartRaisesNoStateChange) {
  Build();
  EXPECT_EQ(game->CurrentState(), State::Idle);
  EXPECT_TRUE(stateChanges.empty());
  EXPECT_TRUE(game->StateMachine().IsInState<IdleState>());
}

TEST_F(LevelFlowTest, EachLaterSwitchRaisesOnceWithTheKindAlreadyCurrent) {
  Build();
  std::vector<int> seenCurrent;
  // The handler reads CurrentState during the event, so a Game that raised before updating its
  // state would put the previous kind here, 0 in place of the first 1.
  game->StateChanged.Subscribe([&](State) { seenCurrent.push_back(static_cast<int>(game->CurrentState())); });

  EnterTowerDefence();
  game->StateMachine().SetState<IdleState>();
  game->StateMachine().SetState<SiegeState>();
  game->StateMachine().SetState<IdleState>();

  EXPECT_EQ(stateChanges, (std::vector<int>{1, 0, 2, 0}));
  EXPECT_EQ(seenCurrent, stateChanges);
}

TEST_F(LevelFlowTest, EachStateChangeIsAnEventLine) {
  std::vector<std::string> lines;
  // Added ahead of Build so that a line for the first idle entry would be caught too: two lines
  // are expected, not three.
  int sink = engine::EventStream::AddSink([&](const std::string& line) {
    if (line.find("game_state_changed") != std::string::npos) lines.push_back(line);
  });
  Build();
  EnterTowerDefence();
  game->StateMachine().SetState<IdleState>();
  // The sink writes to the local vector by reference, so it has to go before the test returns.
  engine::EventStream::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"state\":1,\"name\":\"TowerDefence\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"state\":0,\"name\":\"Idle\""), std::string::npos) << lines[1];
}

TEST_F(LevelFlowTest, UpdateStateIgnoresWhatIsNotOneOfItsStates) {
  Build();
  EnterTowerDefence();
  // Drops the 1 recorded on entering, so whatever is found afterwards came from UpdateState.
  stateChanges.clear();

  game->UpdateState(nullptr);
  game->UpdateState(&game->TowerDefenceGameState());

  EXPECT_EQ(game->CurrentState(), State::TowerDefence);
  EXPECT_TRUE(stateChanges.empty());
}

TEST_F(LevelFlowTest, TheStateKindsKeepTheirNumbers) {
  EXPECT_EQ(static_cast<int>(State::Idle), 0);
  EXPECT_EQ(static_cast<int>(State::TowerDefence), 1);
  EXPECT_EQ(static_cast<int>(State::Siege), 2);
}

}  // namespace
}  // namespace Scripts::Levels::Testing
