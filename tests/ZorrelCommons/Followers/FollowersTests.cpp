/*
 * Checks how followers are spawned, picked up by a character, led along and released. Spawners put
 * new followers into one shared waiting group; a character inside an area makes the area's
 * interactor fire, which moves nearby followers from that group to the shared group of those being
 * led, or releases them at a recycler. Both groups are reached through static functions and count
 * across all areas and characters. Transfers happen one per frame, so the tests compare counts
 * tick by tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/BoxCollider.h"
#include "ZorrelCommons/Runtime/Followers/FollowableInteractor.h"
#include "ZorrelCommons/Runtime/Followers/FollowerDefinition.h"
#include "ZorrelCommons/Runtime/Followers/FollowerSpawner.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowerRecycler.h"

namespace ZorrelCommons::Runtime::Followers {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 0.02f;

class FollowersTest : public ::testing::Test {
 protected:
  FollowersTest() {
    world.Service<engine::TypeRegistry>().Component<ModelFollower>("ModelFollower");
    auto& assets = world.Service<engine::AssetDatabase>();
    GameObject* root = assets.CreateTemplate("follower", "Follower");
    prototype = root->AddComponent<ModelFollower>();
    definition = assets.Add("follower-kind", std::make_unique<FollowerDefinition>()).Get();
    // Points the definition at the template, from which definition->Spawn() makes the followers.
    definition->followerTemplate = engine::Ref<ModelFollower>(prototype);
  }

  // An area of size x size (and 4 high) centred on at, with its interactor bound to the model.
  template <class M>
  M* Area(Vector3 at, float size) {
    GameObject* go = GameObject::Create("Area");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({size, 4, size});
    M* model = go->AddComponent<M>();
    // The interactor finds the model's channel by this name, so each type used for M has to
    // publish a channel called exactly that.
    go->AddComponent<FollowableInteractor>()->property = "ChannelFollowable";
    return model;
  }
  // The definition is set after the components are added, so it must be in place before the first
  // tick, when a spawner already spawns.
  FollowerSpawner* Spawner(Vector3 at, float size = 4) {
    auto* spawner = Area<FollowerSpawner>(at, size);
    spawner->definition = engine::Ref<FollowerDefinition>(definition);
    return spawner;
  }
  ModelFollowable* Character(Vector3 at) {
    GameObject* go = GameObject::Create("Character");
    go->transform()->SetPosition(at);
    return go->AddComponent<ModelFollowable>();
  }
  // A follower waiting at a spawner, placed by hand.
  ModelFollower* Waiting(Vector3 at) {
    ModelFollower* follower = definition->Spawn();
    follower->Warp(at);
    // Joining the group by hand is what makes the follower available for pick-up; spawning from
    // the definition alone doesn't do it.
    FollowerSpawner::Content().Add(follower);
    return follower;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }

  engine::World world;
  ModelFollower* prototype = nullptr;
  FollowerDefinition* definition = nullptr;
};

TEST_F(FollowersTest, SpawnersShareTheLimitAndSpawnInsideTheirAreasOnTheGround) {
  FollowerSpawner* a = Spawner({10, 3, 0});
  FollowerSpawner* b = Spawner({-10, 3, 0});
  // Equal bounds turn the random timeout into a fixed one.
  for (FollowerSpawner* s : {a, b}) s->minTimeout = s->maxTimeout = 0.1f;

  world.Tick(kDt);
  EXPECT_EQ(FollowerSpawner::Content().Count(), 2) << "each spawner spawns on its first frame";

  for (int i = 0; i < 200; ++i) {
    world.Tick(kDt);
    // 200 frames are 4 seconds, time for dozens of spawns at 0.1 second intervals, so the shared
    // limit of 5 is really put to the test.
    ASSERT_LE(FollowerSpawner::Content().Count(), 5);
  }
  EXPECT_EQ(FollowerSpawner::Content().Count(), 5);
  for (ModelFollower* f : FollowerSpawner::Content().Members()) {
    const Vector3 p = f->transform()->position();
    // The areas are centred at height 3 and reach from 1 to 5, yet followers are placed at height
    // 0.
    EXPECT_EQ(p.y, 0);
    // Folds the two areas at x = 10 and x = -10 into one check: each is 4 wide, so a follower is
    // at most 2 from its centre.
    EXPECT_LE(std::abs(std::abs(p.x) - 10), 2.0f);
    EXPECT_LE(std::abs(p.z), 2.0f);
    EXPECT_EQ(f->Definition(), definition);
  }
}

TEST_F(FollowersTest, TimerPausesWhileFullAndRunsAgainAfterAPickUp) {
  FollowerSpawner* spawner = Spawner({0, 0, 0});
  spawner->maxAmount = 1;
  spawner->minTimeout = spawner->maxTimeout = 0.5f;
  world.Tick(kDt);
  ASSERT_EQ(FollowerSpawner::Content().Count(), 1);
  // Spawning set a new timeout, which then stands still for the 50 full frames, a whole second
  // against a timeout of 0.5.
  const float paused = spawner->Timeout();
  Run(50);
  EXPECT_EQ(spawner->Timeout(), paused);
  EXPECT_EQ(FollowerSpawner::Content().Count(), 1);

  // Picked up by a character walking through.
  ModelFollower* first = FollowerSpawner::Content().Members().front();
  ModelFollowable* hero = Character(first->transform()->position());
  world.Tick(kDt);
  EXPECT_EQ(first->Target(), hero);
  EXPECT_TRUE(ModelFollowable::Followers().Contains(first));
  // Takes the character out of the area, so that it can't pick up the next follower and spoil the
  // count.
  hero->gameObject()->SetActive(false);

  // 0.5 seconds are 25 frames: after 23 nothing may have spawned yet, and after 26 the follower
  // must be there.
  Run(23);
  EXPECT_EQ(FollowerSpawner::Content().Count(), 0);
  Run(3);
  EXPECT_EQ(FollowerSpawner::Content().Count(), 1);
}

TEST_F(FollowersTest, OneFollowerJoinsPerFrameWhileTheCharacterStandsInTheArea) {
  FollowerSpawner* spawner = Spawner({0, 0, 0}, 6);
  spawner->maxAmount = 0;  // nothing of its own
  // These stand at most 0.5 from the character, within the pick distance of 1; the one below, at
  // distance 2, must be left waiting although it is inside the area.
  const std::vector<ModelFollower*> near{Waiting({0.5f, 0, 0}), Waiting({0, 0, -0.5f}), Waiting({-0.3f, 0, 0.3f})};
  ModelFollower* far = Waiting({2, 0, 0});
  ModelFollowable* hero = Character({0, 0, 0});

  for (int frame = 1; frame <= 3; ++frame) {
    world.Tick(kDt);
    EXPECT_EQ(ModelFollowable::Followers().Count(), frame);
    // Whoever joins the character leaves the waiting group in the same frame, so the two counts
    // add up to 4 throughout.
    EXPECT_EQ(FollowerSpawner::Content().Count(), 4 - frame);
  }
  Run(5);
  for (ModelFollower* f : near) {
    EXPECT_EQ(f->Target(), hero);
    EXPECT_FALSE(FollowerSpawner::Content().Contains(f));
  }
  EXPECT_EQ(far->Target(), nullptr);
  EXPECT_TRUE(FollowerSpawner::Content().Contains(far));
}

// The limit of 1 itself is excluded. The last case is 0.85 away on the ground but 1.72 in space,
// so it would be refused if height counted.
TEST_F(FollowersTest, PickDistanceIsStrictAndHorizontal) {
  struct Case {
    Vector3 follower;
    bool picked;
  } cases[] = {
      {{1, 0, 0}, false},     // exactly the distance
      {{0, 0, -1}, false},
      {{0.99f, 0, 0}, true},
      {{0.6f, 1.5f, 0.6f}, true},  // height does not count
  };
  Spawner({0, 0, 0}, 6)->maxAmount = 0;
  ModelFollowable* hero = Character({0, 0, 0});
  for (const Case& c : cases) {
    ModelFollower* follower = Waiting(c.follower);
    world.Tick(kDt);
    EXPECT_EQ(follower->Target() == hero, c.picked) << c.follower.x << "," << c.follower.y << "," << c.follower.z;
    // A follower that wasn't picked would still be waiting in the next round, so the group is
    // emptied each time.
    FollowerSpawner::Content().Clear();
  }
}

TEST_F(FollowersTest, RecyclerReleasesOnePerFrameUntilNoneFollow) {
  ModelFollowable* hero = Character({20, 0, 0});
  std::vector<ModelFollower*> followers;
  for (int i = 0; i < 3; ++i) {
    followers.push_back(definition->Spawn());
    // TryPush attaches a follower directly, without an area or a pick-up.
    hero->TryPush(followers.back());
  }
  Area<ModelFollowerRecycler>({20, 0, 0}, 2);

  for (int frame = 1; frame <= 3; ++frame) {
    world.Tick(kDt);
    EXPECT_EQ(ModelFollowable::Followers().Count(), 3 - frame);
  }
  Run(2);
  for (ModelFollower* f : followers) {
    EXPECT_EQ(f->Target(), nullptr);
    EXPECT_TRUE(f->gameObject()->activeInHierarchy()) << "released followers stay in the world";
    // Released followers don't return to the waiting group, so a character can't collect them
    // again at a spawner.
    EXPECT_FALSE(FollowerSpawner::Content().Contains(f));
  }
}

TEST_F(FollowersTest, ARecyclerReleasesOnlyTheFollowersOfTheCharacterInIt) {
  ModelFollowable* visitor = Character({20, 0, 0});
  ModelFollowable* elsewhere = Character({-20, 0, 0});
  ModelFollower* others = definition->Spawn();
  // Pushed first on purpose: a recycler that simply took the first member of the shared group
  // would release this one by mistake.
  elsewhere->TryPush(others);
  ModelFollower* own = definition->Spawn();
  visitor->TryPush(own);
  Area<ModelFollowerRecycler>({20, 0, 0}, 2);

  Run(3);
  EXPECT_EQ(own->Target(), nullptr);
  EXPECT_EQ(others->Target(), elsewhere) << "not the visitor's to release";
  EXPECT_TRUE(ModelFollowable::Followers().Contains(others));
  EXPECT_EQ(ModelFollowable::Followers().Count(), 1);
}

TEST_F(FollowersTest, InteractorFiresOnlyInsideItsBoundsFacesIncluded) {
  Spawner({0, 0, 0}, 2)->maxAmount = 0;
  // Stands on the same spot as the character, so distance can't be what prevents the pick-up; only
  // the area's bounds, x from -1 to 1, can.
  ModelFollower* follower = Waiting({1.5f, 0, 0});
  ModelFollowable* hero = Character({1.5f, 0, 0});  // beside the area
  Run(3);
  EXPECT_EQ(follower->Target(), nullptr);

  // x = 1 lies exactly on the face, and the follower is about 0.71 away, within reach.
  hero->transform()->SetPosition({1, 0, 0.5f});  // on its face
  world.Tick(kDt);
  EXPECT_EQ(follower->Target(), hero);
}

TEST_F(FollowersTest, FollowerWalksToItsTargetAndKeepsTheLastDestinationWhenItIsGone) {
  GameObject* ground = GameObject::Create("Ground");
  // The box is 1 high, so lowering it by half puts its top at height 0, where the characters
  // stand.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::NavMeshSourceBox>()->SetSize({20, 1, 20});
  GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
  // Added to the template before spawning so that the spawned copy has an agent; followers in the
  // other tests have none and still work.
  prototype->gameObject()->AddComponent<engine::NavMeshAgent>();

  ModelFollower* follower = definition->Spawn();
  follower->Warp({-5, 0, 0});
  ModelFollowable* hero = Character({5, 0, 3});
  hero->TryPush(follower);
  Run(5);
  EXPECT_NEAR(follower->Agent()->destination().x, 5, 0.01f);
  EXPECT_NEAR(follower->Agent()->destination().z, 3, 0.01f);
  EXPECT_GT(follower->transform()->position().x, -5);

  engine::Object::Destroy(hero->gameObject());
  Run(5);
  // The target is gone, but the agent keeps the last destination it was given instead of being
  // reset to another point.
  EXPECT_NEAR(follower->Agent()->destination().x, 5, 0.01f);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Followers
