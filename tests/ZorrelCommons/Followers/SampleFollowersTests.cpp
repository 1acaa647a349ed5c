// The framework sample's first level, booted in-process as the runner boots it (framework types, the
// sample's build list, its loader scene), with the right arrow held: the walker gathers followers at
// the start, leads them across the level and leaves them at the drop-off before the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Core.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/Followers/FollowerSpawner.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

namespace ZorrelCommons::Runtime::Followers {
namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(SampleFollowersTest, TheWalkerLeadsFollowersAcrossTheMeadowAndLeavesThemAtTheDropOff) {
  engine::PrefsScope prefs;
  engine::World world(0);
  engine::Random::InitState(0);
  RegisterFrameworkTypes(world.Service<engine::TypeRegistry>());
  engine::SceneManager::SetBuildList(engine::LoadBuildList(std::string(ZORREL_CONTENT_DIR) + "/FrameworkSample"));
  engine::Application::ResetQuitRequest();
  engine::SceneManager::LoadScene(0);
  world.Service<engine::InputState>().PressKey(engine::KeyCode::RightArrow);

  auto inMeadow = [] {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name() == "Meadow";
  };
  int frames = 0;
  for (; frames < 120 && !inMeadow(); ++frames) world.Tick(kDt);
  ASSERT_TRUE(inMeadow());

  ModelFollowable* walker = world.FindObjectOfType<ModelFollowable>();
  ASSERT_NE(walker, nullptr);
  std::vector<engine::Ref<ModelFollower>> joined;
  float furthestLed = -1e9f;  // the furthest x a follower reached while it followed
  bool releasedAtTheDropOff = false;
  for (; frames < 600 && inMeadow(); ++frames) {
    world.Tick(kDt);
    if (!inMeadow()) break;
    for (ModelFollower* follower : ModelFollowable::Followers().Members()) {
      if (follower->Target() != walker) continue;
      if (std::find(joined.begin(), joined.end(), engine::Ref<ModelFollower>(follower)) == joined.end())
        joined.emplace_back(follower);
      furthestLed = std::max(furthestLed, follower->transform()->position().x);
    }
    // The drop-off stands before the exit: once past it, the walker has none left.
    if (walker->transform()->position().x > 16.5f && !joined.empty()) {
      releasedAtTheDropOff = ModelFollowable::Followers().Empty();
      for (const auto& follower : joined)
        if (follower.Get() && follower->Target() != nullptr) releasedAtTheDropOff = false;
    }
  }

  ASSERT_FALSE(joined.empty()) << "no follower joined the walker at the spawner";
  EXPECT_GT(furthestLed, 10.0f) << "followers were led past the conveyor";
  EXPECT_TRUE(releasedAtTheDropOff);
  engine::SceneManager::SetBuildList({});
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Followers
