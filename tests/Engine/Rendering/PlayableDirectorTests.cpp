/*
 * Steps a World in fixed ticks and checks how a director plays, pauses, resumes and ends, and how
 * often its stopped event fires. The fixture puts a one-second timeline on a director and records
 * the time of each stopped event in stops. A test then plays, ticks, and looks at the state, the
 * time and that list.
 */
#include "Engine/Rendering/PlayableDirector.h"

#include <gtest/gtest.h>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"

namespace engine {
namespace {

class PlayableDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto timeline = std::make_unique<TimelineAsset>();
    timeline->SetDuration(1.0);
    GameObject* go = GameObject::Create("Cutscene");
    director = go->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(world.Service<AssetDatabase>().Add("cutscene", std::move(timeline)).Get());
    director->stopped.Subscribe([this](PlayableDirector*) { stops.push_back(Time::time()); });
    world.Tick(0.1f);  // Start
  }
  World world;
  PlayableDirector* director = nullptr;
  std::vector<float> stops;
};

TEST_F(PlayableDirectorTest, StopsAfterItsDurationInScaledTime) {
  EXPECT_DOUBLE_EQ(director->duration(), 1.0);
  director->Play();
  EXPECT_EQ(director->state(), PlayState::Playing);
  // At half scale a 0.1 s tick moves the timeline 0.05 s, so 19 ticks reach 0.95 s and the 20th
  // reaches the 1 s duration.
  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 19; ++i) world.Tick(0.1f);  // 0.95 s of timeline
  EXPECT_EQ(director->state(), PlayState::Playing);
  EXPECT_NEAR(director->time(), 0.95, 1e-5);
  EXPECT_TRUE(stops.empty());
  world.Tick(0.1f);
  EXPECT_EQ(director->state(), PlayState::Paused);
  // Reaching the end rewinds the time to 0 besides pausing.
  EXPECT_DOUBLE_EQ(director->time(), 0);
  ASSERT_EQ(stops.size(), 1u);
}

TEST_F(PlayableDirectorTest, StopEndsEarlyAndPauseKeepsTheTime) {
  director->Play();
  world.Tick(0.3f);
  director->Pause();
  world.Tick(0.3f);
  // The tick made while paused adds nothing.
  EXPECT_NEAR(director->time(), 0.3, 1e-6);
  director->Play();  // resumes
  world.Tick(0.2f);
  EXPECT_NEAR(director->time(), 0.5, 1e-6);
  director->Stop();
  EXPECT_EQ(stops.size(), 1u);
  director->Stop();  // not running: no second event
  EXPECT_EQ(stops.size(), 1u);
  director->Play();  // after a stop it starts over
  world.Tick(0.2f);
  EXPECT_NEAR(director->time(), 0.2, 1e-6);
}

// Uses no fixture, because SetUp there assigns a timeline.
TEST(PlayableDirectorPlainTest, NoTimelineStopsOnTheFirstStep) {
  World world;
  auto* director = GameObject::Create("Empty")->AddComponent<PlayableDirector>();
  int stops = 0;
  director->stopped.Subscribe([&](PlayableDirector*) { ++stops; });
  director->Play();
  world.Tick(0.1f);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director->state(), PlayState::Paused);
}

}  // namespace
}  // namespace engine
