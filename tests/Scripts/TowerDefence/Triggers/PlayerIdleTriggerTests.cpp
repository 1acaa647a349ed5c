/*
 * Drives a presence zone through real engine frames and checks which hooks and events it raises as
 * a hero walks in, lingers, leaves or is destroyed. The fixture builds both objects, and a
 * recording subclass appends its hook calls to the same log that receives the frame labels, so one
 * comparison covers content and order. Event subscribers read the newest log entry to show which
 * hook ran just before them. The last two tests turn to hiding and showing the zone, where the
 * collider, the active flag and the cached scale must end up consistent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::TowerDefence::Triggers {
namespace {

using HeroUnit = Units::Player::PlayerUnit;

// Writes every call it receives, so a frame's calls can be read back in order.
class RecordingZone : public PlayerIdleTrigger {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void OnPlayerEnter(HeroUnit&) override { Write("enter"); }
  void OnPlayerStay(HeroUnit&) override { Write("stay"); }
  void OnPlayerExit(HeroUnit&) override { Write("exit"); }
  void OnPlayerFarAway(HeroUnit&) override { Write("far away"); }
  void OnUpdate() override { Write("update"); }

 private:
  void Write(const char* what) {
    // The late zone in the last test is never given a log, so its calls are dropped here.
    if (log) log->push_back(what);
  }
};

class PlayerIdleTriggerTest : public ::testing::Test {
 protected:
  PlayerIdleTriggerTest() {
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroCollider = heroObject->AddComponent<engine::SphereCollider>();
    hero = heroObject->AddComponent<HeroUnit>();
    // Starts beyond the far-away radius of 3, so the first frame has nobody present.
    heroObject->transform()->SetPosition({-10, 0, 0});

    engine::GameObject* zoneObject = engine::GameObject::Create("Zone");
    // A scale other than one lets the hide test tell a restored scale from the default that
    // RegularScale reports before caching.
    zoneObject->transform()->SetLocalScale({2, 2, 2});
    zoneCollider = zoneObject->AddComponent<engine::BoxCollider>();
    zoneCollider->SetIsTrigger(true);
    center = engine::GameObject::Create("Center", zoneObject->transform())->transform();
    zone = zoneObject->AddComponent<RecordingZone>();
    zone->log = &log;
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_farAwayCenter", center).Ok());
    EXPECT_TRUE(engine::SetField(*zone, "_farAwayRadius", "3").Ok());
  }

  void Frame(const std::string& label) {
    // The label goes in before the tick, so the calls of a frame follow their own label.
    log.push_back("-- " + label);
    world.Tick(0.25f);
  }
  void MoveHeroTo(float x) { hero->transform()->SetPosition({x, 0, 0}); }

  // Declared before the world and therefore destroyed after it, so a zone that writes during
  // teardown still has a valid target.
  std::vector<std::string> log;
  engine::World world;
  HeroUnit* hero = nullptr;
  engine::Collider* heroCollider = nullptr;
  engine::BoxCollider* zoneCollider = nullptr;
  engine::Transform* center = nullptr;
  RecordingZone* zone = nullptr;
};

// The zone's box reaches 1 from its centre and the hero's sphere 0.5, so the physics sees him inside
// up to x = 1.5; presence reaches to x = 3.
TEST_F(PlayerIdleTriggerTest, PresenceOutlivesThePhysicsExitUntilTheHeroIsTooFarAway) {
  Frame("absent");
  MoveHeroTo(0);
  Frame("walks in");
  MoveHeroTo(2);
  Frame("out of the collider, within the radius");
  // The boundary counts as present: a distance of 3 against a radius of 3 still logs a stay.
  MoveHeroTo(3);
  Frame("exactly at the radius");
  MoveHeroTo(3.5f);
  Frame("beyond the radius");
  Frame("absent again");

  // The far-away call takes the place of the update in its frame; plain updates resume in the next
  // one.
  EXPECT_EQ(log, (std::vector<std::string>{"-- absent", "update", "-- walks in", "enter", "stay", "update",
                                           "-- out of the collider, within the radius", "exit", "stay", "update",
                                           "-- exactly at the radius", "stay", "update", "-- beyond the radius",
                                           "far away", "-- absent again", "update"}));
  EXPECT_FALSE(zone->IsPlayerInTrigger());
  // The zone keeps its hero pointer after the presence has ended, so the pointer alone does not
  // tell whether he is there.
  EXPECT_EQ(zone->PlayerUnit(), hero);
}

TEST_F(PlayerIdleTriggerTest, ReenteringBeforeMovingAwayEntersAgainWithoutAFarAway) {
  std::vector<std::string> events;
  // At this moment the last log entry is the hook's own, so "enter / entered" proves that the hook
  // runs before its event.
  zone->PlayerEntered.Subscribe([&] { events.push_back(log.back() + " / entered"); });
  zone->PlayerStay.Subscribe([&] { events.push_back(log.back() + " / stay"); });
  zone->PlayerExit.Subscribe([&] { events.push_back(log.back() + " / exit"); });
  zone->PlayerFarAway.Subscribe([&] { events.push_back(log.back() + " / far away"); });

  MoveHeroTo(0);
  Frame("in");
  MoveHeroTo(2);
  Frame("out");
  MoveHeroTo(0);
  Frame("in again");
  // One jump leaves both the box and the radius, so exit and far away follow in the same frame
  // with no stay between them.
  MoveHeroTo(10);
  Frame("gone");

  EXPECT_EQ(events, (std::vector<std::string>{"enter / entered", "stay / stay", "exit / exit", "stay / stay",
                                              "enter / entered", "stay / stay", "exit / exit", "far away / far away"}));
}

TEST_F(PlayerIdleTriggerTest, AColliderWithoutAHeroIsIgnored) {
  auto* crate = engine::GameObject::Create("Crate")->AddComponent<engine::SphereCollider>();
  crate->transform()->SetPosition({0, 0, 0});
  Frame("a crate inside");
  // Calls the handler directly to cover a missing collider, which physics contact with the crate
  // cannot produce.
  zone->OnTriggerEnter(nullptr);

  EXPECT_FALSE(zone->IsPlayerInTrigger());
  EXPECT_EQ(zone->PlayerUnit(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"-- a crate inside", "update"}));
}

TEST_F(PlayerIdleTriggerTest, AHeroDestroyedWhilePresentEndsThePresence) {
  int farAway = 0;
  zone->PlayerFarAway.Subscribe([&] { ++farAway; });
  MoveHeroTo(0);
  Frame("in");
  // Destruction is deferred to the end of the next tick, so the zone first finds the hero gone in
  // the frame after that.
  engine::Object::Destroy(hero->gameObject());
  Frame("destroyed at the end of this frame");
  Frame("next");
  EXPECT_FALSE(zone->IsPlayerInTrigger());
  EXPECT_EQ(farAway, 1);
  EXPECT_EQ(log.back(), "-- next") << "no far-away call without a hero to pass";
}

TEST_F(PlayerIdleTriggerTest, AHideUndoneWithinThePopLeavesTheZoneShownAtItsScale) {
  zone->DisableTrigger();
  EXPECT_FALSE(zoneCollider->enabled());
  // Stops part way into the hide, so showing the zone again has to recover from an unfinished
  // scale change.
  world.Tick(0.05f);
  zone->EnableTrigger();
  for (int i = 0; i < 8; ++i) world.Tick(0.125f);

  EXPECT_TRUE(zone->gameObject()->activeSelf());
  EXPECT_TRUE(zoneCollider->enabled());
  EXPECT_EQ(zone->transform()->localScale(), engine::Vector3(2, 2, 2));

  zone->DisableTrigger();
  for (int i = 0; i < 8; ++i) world.Tick(0.125f);
  EXPECT_FALSE(zone->gameObject()->activeSelf());
  // After a full hide the cached scale must still be the placed one, not a value taken during the
  // animation.
  EXPECT_EQ(zone->RegularScale(), engine::Vector3(2, 2, 2));
}

TEST_F(PlayerIdleTriggerTest, AZoneNeverActiveCachesItsPlacementWhenFirstShown) {
  engine::GameObject* object = engine::GameObject::Create("Late Zone");
  // Deactivated before the zone component is added, so nothing has cached the placement and
  // RegularScale still reports one below.
  object->SetActive(false);
  object->transform()->SetLocalScale({3, 1, 3});
  auto* collider = object->AddComponent<engine::BoxCollider>();
  collider->SetEnabled(false);
  auto* late = object->AddComponent<RecordingZone>();
  EXPECT_EQ(late->RegularScale(), engine::Vector3::one);

  late->EnableTrigger();
  for (int i = 0; i < 8; ++i) world.Tick(0.125f);

  EXPECT_EQ(late->RegularScale(), engine::Vector3(3, 1, 3));
  EXPECT_EQ(late->transform()->localScale(), engine::Vector3(3, 1, 3));
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(object->activeSelf());
}

}  // namespace
}  // namespace Scripts::TowerDefence::Triggers
