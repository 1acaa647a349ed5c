/*
 * Switches the game's state machine into and out of the siege and checks each transition, mostly
 * through one shared log of strings. The constructor prepares an unlocked purchase zone and a
 * building tied to it before Build(); afterwards Watch() subscribes to game and hero events, which
 * append to the log the building also writes to. A test clears the log just before SetState, so
 * the comparison covers one transition and shows its order. Effects that take frames, such as
 * objects being hidden, are checked after Tick(4).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Levels::Testing {
namespace {

using InputBlocker = InputRecorder::InputBlocker;
using Progression::GameProgression;

// Each step of the siege's entry and exit that leaves a trace notes it, with what the earlier steps
// must already have done by then.
class SiegeStateTest : public LevelFlowTest {
 protected:
  // The save key has to be assigned before SetUnlocked, which gets it through SaveKey(). Zone and
  // building are wired here, ahead of Build(), so the game starts with the zone already unlocked.
  SiegeStateTest() {
    zone = engine::GameObject::Create("Warehouse Zone")->AddComponent<TowerDefence::Triggers::PurchaseTrigger>();
    zone->gameObject()->AddComponent<engine::BoxCollider>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_purchaseKey", AddSaveKey("warehouse zone")).Ok());
    GameProgression::SetUnlocked(*zone->SaveKey());
    building = engine::GameObject::Create("Warehouse")->AddComponent<LoggingBuilding>();
    building->log = &log;
    EXPECT_TRUE(engine::SetFieldRef(*building, "_purchaseTrigger", zone).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", {building}).Ok());
  }

  void Watch() {
    // States are logged by number: the expected logs show 2 for the siege and 0 for idle.
    game->StateChanged.Subscribe([this](Game::State state) { log.push_back("state " + std::to_string(static_cast<int>(state))); });
    hero->WeaponAttack().WeaponDisposed.Subscribe([this] { log.push_back("weapon disposed"); });
    // Both windows are sampled at the moment the weapon changes, so "shop closed, popup closed"
    // proves they were shut before the hero got the weapon. The shop's state is read from its
    // input block.
    hero->WeaponAttack().WeaponChanged.Subscribe([this](Weapons::Weapon*) {
      log.push_back(std::string("weapon changed, shop ") + (input->IsBlocked(InputBlocker::UpgradeShop) ? "open" : "closed") +
                    ", popup " + (storagePopup->IsOpened() ? "open" : "closed"));
    });
    hero->Experience().MaxValueChanged.Subscribe([this](float max) {
      log.push_back("experience " + std::to_string(static_cast<int>(max)));
    });
  }
  bool ZoneColliderOn() const { return zone->gameObject()->GetComponent<engine::BoxCollider>()->enabled(); }

  TowerDefence::Triggers::PurchaseTrigger* zone = nullptr;
  LoggingBuilding* building = nullptr;
  std::vector<std::string> log;
};

TEST_F(SiegeStateTest, EntryRunsItsStepsInOrder) {
  GameProgression::SetCurrentGameLevel(1);
  Build();
  shopWindow->Open();
  storagePopup->Open();
  // The callback has no entry in the expected log: the siege has to close the popup without
  // running it.
  storagePopup->SetCallbackOnClose([this] { log.push_back("popup close callback"); });
  // The tutorial's fixed level belongs to tower defence; a siege plays the stored one.
  game->TowerDefenceGameState().SetOverrideLevel(true);
  game->TowerDefenceGameState().SetOverridenLevel(levels[2]);
  Watch();
  building->log = &log;
  log.clear();
  // Read before the switch, so that a collider found off afterwards is known to be the entry's
  // work.
  const bool zoneOnBefore = ZoneColliderOn();

  game->StateMachine().SetState<SiegeState>();

  EXPECT_TRUE(zoneOnBefore);
  // The 80 is the limit of levels[1]; the overriding levels[2] would give 120.
  EXPECT_EQ(log, (std::vector<std::string>{"state 2", "Warehouse disabled", "weapon disposed",
                                           "weapon changed, shop closed, popup closed", "experience 80"}));
  EXPECT_FALSE(ZoneColliderOn()) << "the zones are hidden before the buildings are switched off";
  EXPECT_EQ(game->SiegeGameState().CurrentLevel(), levels[1]);
  EXPECT_EQ(hero->TemporaryUpgrades().LevelConfig(), levels[1]);
  EXPECT_TRUE(hero->WeaponAttack().HasWeapon());
  Tick(4);
  EXPECT_FALSE(stackPoint->gameObject()->activeSelf());
  EXPECT_FALSE(zone->gameObject()->activeSelf());
}

TEST_F(SiegeStateTest, ExitRunsItsStepsInOrderBeforeTheIdleEntry) {
  SetSetting("_towerDefenceZoom", R"({"_followOffset":{"x":0,"y":20,"z":-20},"_aimOffset":{"x":0,"y":2,"z":0}})");
  Build();
  game->StateMachine().SetState<SiegeState>();
  // Moves the camera off the default zoom, so the exit has something to bring back.
  cameraService->SetTowerDefenceZoom();
  Tick(4);
  ASSERT_FALSE(zone->gameObject()->activeSelf());
  Watch();
  building->log = &log;
  log.clear();

  game->StateMachine().SetState<IdleState>();

  // The exit enables zones, then buildings, then puts the weapon away; the idle entry follows.
  EXPECT_EQ(log, (std::vector<std::string>{"Warehouse enabled", "weapon disposed", "state 0", "Warehouse enabled",
                                           "weapon disposed"}));
  EXPECT_TRUE(zone->gameObject()->activeSelf());
  EXPECT_TRUE(ZoneColliderOn());
  EXPECT_FALSE(hero->WeaponAttack().HasWeapon());
  EXPECT_EQ(cameraService->TargetFollowOffset(), settings->DefaultZoom().FollowOffset());
  Tick(4);
  EXPECT_TRUE(stackPoint->gameObject()->activeSelf());
}

TEST_F(SiegeStateTest, TheSiegeChangesNeitherFogNorTheLevelBars) {
  Build();
  const bool fogBefore = engine::RenderSettings::fog();
  game->StateMachine().SetState<SiegeState>();
  Tick(4);
  EXPECT_EQ(engine::RenderSettings::fog(), fogBefore);
  EXPECT_FALSE(waveBar->gameObject()->activeSelf());
  // Four frames in, no wave has started and no analytics event has been sent.
  EXPECT_TRUE(spawner->starts.empty());
  EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
}  // namespace Scripts::Levels::Testing
