/*
 * Checks a cutscene object that stays hidden until played and hides again when its timeline stops.
 * Play activates the object, starts the director and sets the playing and camera focus flags; the
 * end of the timeline resets them during a tick. Each test builds a one second timeline and steps
 * the world in tenths of a second.
 */
#include "ZorrelCommons/Runtime/Cutscene/ModelCutscene.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/PlayableDirector.h"

namespace ZorrelCommons::Runtime::Cutscene {
namespace {

using engine::GameObject;
using engine::PlayableDirector;

class ModelCutsceneTest : public ::testing::Test {
 protected:
  ModelCutscene* Make(bool placedActive) {
    auto timeline = std::make_unique<engine::TimelineAsset>();
    timeline->SetDuration(1.0);
    GameObject* go = GameObject::Create("Cutscene");
    // Deactivated before the components are added, so that the cutscene doesn't start up until
    // something activates the object.
    if (!placedActive) go->SetActive(false);
    // The director must be on the object, with its timeline, before the cutscene is added, as the
    // cutscene picks it up from there.
    director = go->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(world.Service<engine::AssetDatabase>().Add("cutscene", std::move(timeline)).Get());
    return go->AddComponent<ModelCutscene>();
  }
  void RunFor(float seconds) {
    // The small margin absorbs rounding in the summed steps, so 0.8 seconds means 8 ticks and not
    // a stray ninth.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.Tick(0.1f);
  }

  engine::World world;
  PlayableDirector* director = nullptr;
};

TEST_F(ModelCutsceneTest, StartsHiddenAndStopped) {
  ModelCutscene* cutscene = Make(true);
  EXPECT_EQ(cutscene->Director(), director);
  // No tick has run: adding the cutscene to an active object is enough to hide it.
  EXPECT_FALSE(cutscene->gameObject()->activeSelf());
  EXPECT_FALSE(cutscene->IsPlaying().Value());
  EXPECT_FALSE(cutscene->FocusCamera().Value());
}

TEST_F(ModelCutsceneTest, PlayShowsItUntilTheTimelineStops) {
  ModelCutscene* cutscene = Make(true);
  cutscene->Play(true);
  EXPECT_TRUE(cutscene->gameObject()->activeSelf());
  EXPECT_TRUE(cutscene->IsPlaying().Value());
  EXPECT_TRUE(cutscene->FocusCamera().Value());
  EXPECT_EQ(director->state(), engine::PlayState::Playing);

  RunFor(0.8f);
  EXPECT_TRUE(cutscene->IsPlaying().Value());
  // Brings the total to 1.3 seconds, past the timeline's end at 1.0.
  RunFor(0.5f);
  EXPECT_FALSE(cutscene->gameObject()->activeSelf());
  EXPECT_FALSE(cutscene->IsPlaying().Value());
  EXPECT_FALSE(cutscene->FocusCamera().Value());

  // Plays a second time after a stop, and shows that camera focus follows the argument of each
  // call.
  cutscene->Play(false);
  EXPECT_TRUE(cutscene->IsPlaying().Value());
  EXPECT_FALSE(cutscene->FocusCamera().Value());
}

// Here Play itself activates the object for the first time, so the hiding done at start-up must
// not undo the play that caused it.
TEST_F(ModelCutsceneTest, ACutscenePlacedInactivePlaysOnItsFirstPlay) {
  ModelCutscene* cutscene = Make(false);
  cutscene->Play(true);
  EXPECT_TRUE(cutscene->gameObject()->activeSelf());
  EXPECT_TRUE(cutscene->IsPlaying().Value());
  RunFor(1.3f);
  EXPECT_FALSE(cutscene->gameObject()->activeSelf());
  EXPECT_FALSE(cutscene->IsPlaying().Value());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Cutscene
