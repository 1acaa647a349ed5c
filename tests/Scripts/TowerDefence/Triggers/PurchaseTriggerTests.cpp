// Pay-in zones in a level built in code: the pacing of packets, the order holders and rows are paid
// in, the remaining cost kept over a restart, completion once, zones that cannot complete.
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Prefs/SqlitePrefsStore.h"
#include "Scripts/TowerDefence/Triggers/BuildTowerTrigger.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseBuildingCallback.h"
#include "Scripts/Units/Player/PlayerMovement.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingNode.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseWeaponCallback.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"
#include "Scripts/Units/Player/PlayerResources.h"

namespace Scripts::TowerDefence::Triggers {
namespace {

using Money::ResourceType;
using Progression::GameProgression;

// Tests call AddZone first, then Load, then Enter, and read the payments back from PayFor. Costs
// and stored flags have to be in place before Load, because the level picks them up while it is
// built.
class PayInTest : public Levels::Testing::LevelFlowTest {
 protected:
  // The expected packet times are multiples of this step, so changing it shifts the timelines in
  // the tests.
  static constexpr float kStep = 0.02f;

  // A building whose zone is open, costing these rows.
  PurchaseTrigger* AddZone(const std::string& name, const std::string& cost) {
    auto* building = engine::GameObject::Create(name)->AddComponent<Buildings::Base::FakeBuilding>();
    zone = engine::GameObject::Create(name + " Zone")->AddComponent<PurchaseTrigger>();
    // The zone stores its state under names built from this key, such as
    // Building_Trigger_Shop_Unlocked, _IsPurchased and _Save_Data, while the building has a key of
    // its own, here just Shop.
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_purchaseKey", AddSaveKey("Building_Trigger_" + name)).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_farAwayCenter", zone->transform()).Ok());
    EXPECT_TRUE(engine::SetField(*zone, "_farAwayRadius", "5").Ok());
    // The cost argument is the bare JSON array of rows, which is wrapped into the purchase data
    // object here.
    EXPECT_TRUE(engine::SetField(*zone, "_purchaseData", R"({"_costData":)" + cost + "}").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*building, "_purchaseTrigger", zone).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*building, "_saveKey", AddSaveKey(name)).Ok());
    // Marks the zone as unlocked in the store before the level loads; AddLocked and AddVariants
    // delete this flag again.
    engine::PlayerPrefs::SetInt("Building_Trigger_" + name + "_Unlocked", 1);
    listed.push_back(building);
    // The list is written in full on each call, so buildings from earlier calls stay registered,
    // in the order they were added.
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", listed).Ok());
    return zone;
  }
  void Load() {
    Build();
    container->Inject(*buildings);
    heroCollider = hero->gameObject()->AddComponent<engine::SphereCollider>();
    // Subscribes after Build, so a purchase completed while loading is not counted. Only the zone
    // held in the member at this point is watched.
    zone->Purchased.Subscribe([this] { ++purchasedEvents; });
  }
  // Calls the handler directly, so a test decides the moment of entry without waiting for a
  // physics contact.
  void Enter() { zone->OnTriggerEnter(heroCollider); }
  int Crystals() const { return hero->Resources().Crystals().Value(); }
  // Ticks 0.02 s steps for that long, recording each drop of the hero's crystals with its time.
  std::vector<std::pair<float, int>> PayFor(float seconds) {
    std::vector<std::pair<float, int>> packets;
    // Adding a half rounds to the nearest step; without it a quotient such as 9.9999 for 0.2 s
    // would lose the tenth step.
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 1; i <= steps; ++i) {
      const int before = Crystals();
      world.Tick(kStep);
      // Everything paid within one tick merges into one entry, so rows of 3 and 10 show up as 13.
      // Times count from the call to PayFor, not from the entry, and a refund would appear as a
      // negative amount.
      if (Crystals() != before) packets.emplace_back(static_cast<float>(i) * kStep, before - Crystals());
    }
    return packets;
  }

  // A rule of that type met once the key has the status (0: its zone unlocked, 1: bought).
  Buildings::Nodes::UnlockBySaveKey* Rule(Buildings::Nodes::UnlockBuildingType type, const std::string& key, int status) {
    // The counter keeps asset names distinct when a test needs several rules. The database takes
    // ownership, so the returned pointer is only borrowed.
    auto* node = world.Service<engine::AssetDatabase>()
                     .Add("rule." + std::to_string(++_rules), std::make_unique<Buildings::Nodes::UnlockBySaveKey>())
                     .Get();
    EXPECT_TRUE(engine::SetField(*node, "_unlockBuildingType", std::to_string(static_cast<int>(type))).Ok());
    // For the key Building_Trigger_Shop and status 1 this yields
    // [{"SaveKey":{"asset":"Building_Trigger_Shop"},"RequiredStatus":1}].
    EXPECT_TRUE(engine::SetField(*node, "_requiredSaveKeys",
                                 R"([{"SaveKey":{"asset":")" + key + R"("},"RequiredStatus":)" + std::to_string(status) + "}]")
                    .Ok());
    return node;
  }
  // A locked building opened by the rule.
  Buildings::Base::FakeBuilding* AddLocked(const std::string& name, Buildings::Nodes::UnlockBuildingNode* rule) {
    // AddZone overwrites the zone member, so the previous one is put back at the end; Enter and
    // the Purchased count then still refer to the zone under test.
    PurchaseTrigger* kept = zone;
    AddZone(name, R"([{"_resourceType":0,"_amount":60}])");
    engine::PlayerPrefs::DeleteKey("Building_Trigger_" + name + "_Unlocked");
    auto* building = static_cast<Buildings::Base::FakeBuilding*>(listed.back());
    // Without a rule the building stays locked until the caller assigns one, which allows for a
    // rule whose key does not exist yet.
    if (rule) {
      EXPECT_TRUE(engine::SetFieldRef(*building, "_node", rule).Ok());
    }
    lockedZones[name] = zone;
    zone = kept;
    return building;
  }
  // Frames as the game scope runs them, the camera's queue included; records what appears when.
  void Run(float seconds, const std::vector<engine::Component*>& watched, std::vector<std::string>& appeared) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      cameraService->HandleDemonstrationRequests(kStep);
      world.Tick(kStep);
      // Each name is recorded once, at its first active frame. If two objects appear in the same
      // tick, their order in the watched list decides.
      for (engine::Component* c : watched)
        if (c->gameObject()->activeSelf() &&
            std::find(appeared.begin(), appeared.end(), c->gameObject()->name()) == appeared.end())
          appeared.push_back(c->gameObject()->name());
    }
  }

  std::vector<engine::Object*> listed;
  // Zones made by AddLocked are found here by building name, since the zone member does not keep
  // them.
  std::map<std::string, PurchaseTrigger*> lockedZones;
  PurchaseTrigger* zone = nullptr;
  engine::Collider* heroCollider = nullptr;
  int purchasedEvents = 0;

 private:
  int _rules = 0;
};

TEST_F(PayInTest, OneRowWithAmpleCrystalsPaysOnTheRampedTimeline) {
  AddZone("Shop", R"([{"_resourceType":0,"_amount":1000}])");
  Load();
  // Far more than the 239 crystals paid below, so the wallet never limits a packet.
  hero->Resources().Crystals().Add(5000);
  Enter();
  // This is 106 steps and ends exactly on the step of the ninth packet.
  const auto packets = PayFor(2.12f);
  const std::vector<std::pair<float, int>> expected{{0.12f, 10}, {0.46f, 36}, {0.66f, 24}, {0.92f, 29}, {1.16f, 28},
                                                    {1.40f, 28}, {1.64f, 28}, {1.88f, 28}, {2.12f, 28}};
  ASSERT_EQ(packets.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // The tolerance is far below one step, so a packet that comes a single tick early or late
    // fails.
    EXPECT_NEAR(packets[i].first, expected[i].first, 1e-4f) << "packet " << i;
    EXPECT_EQ(packets[i].second, expected[i].second) << "packet " << i;
  }
  // The row holds what is still owed, not the original price: 1000 less 239 leaves 761.
  EXPECT_EQ(zone->PurchaseData().CostDataList()[0].Amount(), 1000 - 10 - 36 - 24 - 29 - 5 * 28);
}

TEST_F(PayInTest, MovingPausesThePaymentAndLeavingRestartsTheEntryDelay) {
  AddZone("Shop", R"([{"_resourceType":0,"_amount":1000}])");
  Load();
  hero->Resources().Crystals().Add(5000);
  // Set before the entry, so the hero is moving from the first frame of his visit.
  hero->Movement().SetDirection({1, 0, 0});
  Enter();
  EXPECT_TRUE(PayFor(0.5f).empty()) << "a moving hero pays nothing";
  hero->Movement().SetDirection({0, 0, 0});
  // The first packet still comes 0.12 s after he stops, so the half second of moving does not use
  // up the entry delay. The at call throws on an empty list, which fails the test instead of
  // reading past the end.
  EXPECT_NEAR(PayFor(0.2f).at(0).first, 0.12f, 1e-4f);
  // Far away and back: the 0.1 s entry delay runs again.
  hero->transform()->SetPosition({10, 0, 0});
  // A distance of 10 is beyond the radius of 5, and the zone needs this tick to notice it before
  // the hero is put back.
  world.Tick(kStep);
  hero->transform()->SetPosition({0, 0, 0});
  Enter();
  EXPECT_NEAR(PayFor(0.2f).at(0).first, 0.12f, 1e-4f);
  // The hero has not left the zone, so only the change of game state can stop the payment.
  EnterTowerDefence();
  EXPECT_TRUE(PayFor(1).empty()) << "nothing is paid outside the idle state";
}

TEST_F(PayInTest, RowsArePaidOnePacketEachPerPassCappedByWhatIsLeftAndWhatIsHeld) {
  AddZone("Shop", R"([{"_resourceType":0,"_amount":3},{"_resourceType":0,"_amount":0},{"_resourceType":0,"_amount":12}])");
  Load();
  hero->Resources().Crystals().Add(14);
  Enter();
  const auto packets = PayFor(0.2f);
  ASSERT_FALSE(packets.empty());
  // One pass: the first row's 3 (capped by what is left), the empty row nothing, then the
  // third row's 10-packet capped by the 11 left in the wallet.
  EXPECT_EQ(packets[0], (std::pair<float, int>{0.12f, 13}));
  EXPECT_EQ(zone->PurchaseData().CostDataList()[0].Amount(), 0);
  EXPECT_EQ(zone->PurchaseData().CostDataList()[2].Amount(), 2);
  EXPECT_EQ(Crystals(), 1);
  // The third row still needs 2 but the wallet holds 1, so one more crystal is paid and 1 remains
  // owed.
  PayFor(1);
  EXPECT_EQ(Crystals(), 0);
  EXPECT_EQ(zone->PurchaseData().CostDataList()[2].Amount(), 1) << "a packet waits for what the hero holds";
  EXPECT_EQ(purchasedEvents, 0);
}

TEST_F(PayInTest, CompletesOnceAndTheRemainingCostIsSaved) {
  AddZone("Shop", R"([{"_resourceType":0,"_amount":60}])");
  Load();
  hero->Resources().Crystals().Add(30);
  Enter();
  // One second is enough to take all 30 crystals, which is half of the price.
  PayFor(1);
  EXPECT_EQ(Crystals(), 0);
  saveSystem->SaveData();
  // The saved rows carry the amount still owed, so a restart resumes at 30 rather than at 60.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Building_Trigger_Shop_Save_Data"),
            R"({"_costData":[{"_resourceType":0,"_amount":30}]})");

  hero->Resources().Crystals().Add(100);
  // There is no second entry here: the hero never left, so payment resumes as soon as he has
  // crystals. The zone takes the missing 30 and leaves 70.
  const auto packets = PayFor(1);
  ASSERT_FALSE(packets.empty());
  EXPECT_EQ(Crystals(), 70);
  // These settings carry no item templates: a completing packet with nothing to fly lands at once.
  EXPECT_EQ(purchasedEvents, 1);
  EXPECT_TRUE(GameProgression::IsPurchased(*zone->SaveKey()));
  // Two further seconds in the same visit would reveal a second completion or an extra packet.
  PayFor(2);
  EXPECT_EQ(purchasedEvents, 1);
  EXPECT_EQ(Crystals(), 70) << "a bought zone takes nothing more";
}

TEST_F(PayInTest, AStoredCostPaidOffWithoutTheFlagCompletesAtLoad) {
  AddZone("Shop", R"([{"_resourceType":0,"_amount":60}])");
  // Written before Load so that the zone restores a cost of zero with no purchased flag beside it,
  // the state the load has to complete.
  engine::PlayerPrefs::SetString("Building_Trigger_Shop_Save_Data", R"({"_costData":[{"_resourceType":0,"_amount":0}]})");
  Load();
  EXPECT_EQ(purchasedEvents, 0) << "subscribed after the load";
  EXPECT_TRUE(GameProgression::IsPurchased(*zone->SaveKey())) << "the run ended during the last flight";
  hero->Resources().Crystals().Add(100);
  // The hero can afford the original price, so an unchanged wallet shows that the zone regards
  // itself as bought.
  Enter();
  PayFor(1);
  EXPECT_EQ(Crystals(), 100);
}

TEST_F(PayInTest, AZoneWhoseCallbackCannotCompleteTakesNothingAndHides) {
  PurchaseTrigger* upgrade = AddZone("Upgrade", R"([{"_resourceType":0,"_amount":60}])");
  // Attached before Load, so the zone already has its callback when the level is built. With no
  // further weapon level there is nothing for a payment to buy.
  auto* callback = upgrade->gameObject()->AddComponent<UpgradeWeaponCallback>();
  EXPECT_TRUE(engine::SetFieldRef(*callback, "_weaponTemplate", weaponTemplate).Ok());  // no level above the first
  Load();
  hero->Resources().Crystals().Add(100);
  Enter();
  PayFor(1);
  EXPECT_EQ(Crystals(), 100);
  EXPECT_FALSE(upgrade->gameObject()->activeSelf());
  // The level is unchanged as well, so the hidden zone did not count as a completed upgrade.
  EXPECT_EQ(GameProgression::GetLevel(*weaponTemplate->SaveKey()), 1);
}

TEST_F(PayInTest, APurchaseOpensWhatItsRulesNameAndTheCameraShowsTheCascadeFirst) {
  using Buildings::Nodes::UnlockBuildingType;
  AddZone("Shop", R"([{"_resourceType":0,"_amount":10}])");
  Buildings::Base::Building* shop = static_cast<Buildings::Base::Building*>(listed.back());
  auto* build = zone->gameObject()->AddComponent<PurchaseBuildingCallback>();
  ASSERT_TRUE(engine::SetFieldRef(*build, "_building", shop).Ok());
  // The tower's zone opens once the shop is bought; the gate is built once the tower's zone is open.
  Buildings::Base::FakeBuilding* gate = AddLocked("Gate", nullptr);
  AddLocked("Tower", Rule(UnlockBuildingType::Trigger, "Building_Trigger_Shop", 1));
  // Assigned last because the rule names the key that AddLocked creates for the tower. The gate
  // also comes before the tower in the list, so a single pass in list order would reach it before
  // its condition is met.
  ASSERT_TRUE(engine::SetFieldRef(*gate, "_node", Rule(UnlockBuildingType::Building, "Building_Trigger_Tower", 0)).Ok());
  PurchaseTrigger* towerZone = lockedZones["Tower"];
  Load();
  EXPECT_FALSE(gate->gameObject()->activeSelf());
  EXPECT_FALSE(towerZone->gameObject()->activeSelf());
  hero->Resources().Crystals().Add(10);
  Enter();
  std::vector<std::string> appeared;
  // The price of 10 equals the first packet at 0.12 s, so the purchase completes within this 0.2 s
  // run.
  Run(0.2f, {gate, towerZone}, appeared);
  EXPECT_EQ(purchasedEvents, 1);
  // Progress is updated for the whole cascade at once, while the objects themselves wait for the
  // camera.
  EXPECT_TRUE(shop->IsUnlockedAndPurchased());
  EXPECT_TRUE(gate->IsUnlockedAndPurchased());
  // The tower's zone is only unlocked, not bought, and that is already enough for the gate's rule
  // with status 0.
  EXPECT_TRUE(GameProgression::IsUnlocked(*towerZone->SaveKey()));
  EXPECT_TRUE(cameraService->HasDelayedDemonstrations());
  EXPECT_TRUE(towerZone->InDemonstration());
  EXPECT_TRUE(appeared.empty()) << "both stay hidden until the camera arrives";
  // The gate is reported before the shop, although its opening follows from the shop's purchase.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"Push Building Purchased: Gate (log)", "Push Building Purchased: Shop (log)"}));
  // Long enough for the camera queue to show both objects and empty itself.
  Run(12, {gate, towerZone}, appeared);
  EXPECT_EQ(appeared, (std::vector<std::string>{"Gate", "Tower Zone"}));
  EXPECT_FALSE(towerZone->InDemonstration());
  EXPECT_FALSE(cameraService->HasDelayedDemonstrations());
}

TEST_F(PayInTest, ARuleThatBuildsAPartlyPaidBuildingRefundsThePaymentAndAWonLevelOpensByLevelRules) {
  using Buildings::Nodes::UnlockBuildingType;
  AddZone("Armory", R"([{"_resourceType":0,"_amount":60}])");
  auto* byLevel = world.Service<engine::AssetDatabase>().Add("rule.level", std::make_unique<Buildings::Nodes::UnlockByLevel>()).Get();
  ASSERT_TRUE(engine::SetField(*byLevel, "_unlockBuildingType", "1").Ok());
  // The rule is met once one level has been passed, a count the test raises only after the
  // payment.
  ASSERT_TRUE(engine::SetField(*byLevel, "_passedLevelsCountToUnlock", "1").Ok());
  auto* armory = static_cast<Buildings::Base::Building*>(listed.back());
  ASSERT_TRUE(engine::SetFieldRef(*armory, "_node", byLevel).Ok());
  Load();
  hero->Resources().Crystals().Add(30);
  Enter();
  // Pays 30 of the 60, which leaves the zone partly paid when the rule takes effect.
  PayFor(1);
  ASSERT_EQ(Crystals(), 0);
  GameProgression::SetPassedLevelsCount(1);
  // Changing the count opens nothing by itself here; the test asks for the rules to be evaluated.
  buildings->CheckBuildingNodes(false, true);
  EXPECT_TRUE(armory->IsUnlockedAndPurchased());
  EXPECT_EQ(Crystals(), 30) << "the partial payment is refunded";
  // The building was opened by its rule, not by paying, so the purchase event must stay silent.
  EXPECT_EQ(purchasedEvents, 0);
  EXPECT_TRUE(cameraService->HasDelayedDemonstrations());
}

// The process dies right after a purchase completes, with no pause or quit to save on: the store holds
// the flag, the building's flags and the paid-off cost together.
TEST_F(PayInTest, AKillRightAfterACompletedPurchaseReloadsToTheWholePurchase) {
  // A writable array is needed because mkdtemp replaces the X characters in place; afterwards it
  // holds the real directory name.
  char pattern[] = "/tmp/pay-in-kill-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path path = std::filesystem::path(pattern) / "prefs.db";
  // The child plays the level and dies, and the parent inspects what reached the disk. A failed
  // expectation in the child stays in its copy of the process, so the result travels in the exit
  // code: 2 for the store, 3 for the callback field, 4 for no purchase.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Opened only after the fork, since an SQLite connection must not be carried from one process
    // into another.
    auto opened = engine::SqlitePrefsStore::Open(path);
    if (!opened) _exit(2);
    // Comes before AddZone, so the flags written while the zone is set up go to this store too.
    engine::PrefsScope store(std::shared_ptr<engine::PrefsStore>(std::move(opened.Value())));
    AddZone("Shop", R"([{"_resourceType":0,"_amount":60}])");
    auto* build = zone->gameObject()->AddComponent<PurchaseBuildingCallback>();
    if (!engine::SetFieldRef(*build, "_building", listed.back()).Ok()) _exit(3);
    Load();
    saveSystem->SaveData();  // the last save before the purchase: the whole cost unpaid
    hero->Resources().Crystals().Add(100);
    Enter();
    // Stops at the tick that completes the purchase, so no later frame can do the saving. The
    // limit of 200 steps, or 4 s, keeps a purchase that never completes from hanging the test.
    for (int i = 0; i < 200 && purchasedEvents == 0; ++i) world.Tick(kStep);
    // Unlike a normal exit, _exit runs no destructors or exit handlers, so teardown gets no chance
    // to save.
    _exit(purchasedEvents == 1 ? 0 : 4);
  }
  int status = 0;
  // Waits until the child has ended, so the store is read only after its writer is gone.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // False if a signal ended the child, in which case its exit code would mean nothing.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto reopened = engine::SqlitePrefsStore::Open(path);
  ASSERT_TRUE(reopened);
  engine::PrefsStore& stored = *reopened.Value();
  EXPECT_EQ(stored.GetInt("Building_Trigger_Shop_IsPurchased"), 1);
  EXPECT_EQ(stored.GetInt("Shop_Unlocked"), 1) << "the building's own flag, set by its callback";
  EXPECT_EQ(stored.GetString("Building_Trigger_Shop_Save_Data"), R"({"_costData":[{"_resourceType":0,"_amount":0}]})")
      << "the payment was saved with the flag";
  // The overload with an error code does not throw on a filesystem error, so a failed cleanup does
  // not fail the test.
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
}

}  // namespace
}  // namespace Scripts::TowerDefence::Triggers

namespace Scripts::TowerDefence::Triggers {
namespace {

// Tower variants whose zones are shown only through a build spot, and the spot.
class BuildSpotTest : public PayInTest {
 protected:
  // Must run before AddSpot, which hands the collected callbacks to the spot. With three names the
  // zones stand at x = 0, 10 and 20.
  void AddVariants(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      zones.emplace_back(AddZone(name, R"([{"_resourceType":0,"_amount":20}])"));
      // Ten metres apart, each with its own presence; shown only through the spot.
      zones.back()->transform()->SetPosition({10.0f * static_cast<float>(zones.size() - 1), 0, 0});
      // Removes the flag that AddZone has just stored, so the variant starts hidden.
      engine::PlayerPrefs::DeleteKey(std::string("Building_Trigger_") + name + "_Unlocked");
      towers.push_back(static_cast<Buildings::Base::FakeBuilding*>(listed.back()));
      auto* callback = zones.back()->gameObject()->AddComponent<PurchaseBuildingCallback>();
      EXPECT_TRUE(engine::SetFieldRef(*callback, "_building", towers.back()).Ok());
      callbacks.push_back(callback);
    }
  }
  BuildTowerTrigger* AddSpot() {
    engine::GameObject* spotObject = engine::GameObject::Create("Build Spot");
    // Kept inactive while its fields are filled in, so the spot has its centre, radius and
    // variants when it is activated below.
    spotObject->SetActive(false);
    spotObject->transform()->SetPosition({40, 0, 0});  // the test says when the hero arrives
    auto* spot = spotObject->AddComponent<BuildTowerTrigger>();
    EXPECT_TRUE(engine::SetFieldRef(*spot, "_farAwayCenter", spotObject->transform()).Ok());
    // From x = 40 a radius of 60 still covers the hero at 0 and at 10, so he stays present at the
    // spot while he visits the variants.
    EXPECT_TRUE(engine::SetField(*spot, "_farAwayRadius", "60").Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*spot, "_purchaseTowerTriggers", callbacks).Ok());
    spotObject->SetActive(true);
    return spot;
  }

  // References rather than raw pointers, so a test can ask whether a zone still exists before
  // using it.
  std::vector<engine::Ref<PurchaseTrigger>> zones;
  std::vector<engine::Object*> callbacks;
  std::vector<Buildings::Base::FakeBuilding*> towers;
};

TEST_F(BuildSpotTest, ABuildSpotFansItsVariantsOutInTurnAndClosesForGoodOnceOneIsBoughtRefundingTheOthers) {
  AddVariants({"Cannon", "Archer", "Frost"});
  auto* spot = AddSpot();
  // The raw pointer would dangle once the spot is destroyed; the reference tests false instead.
  const engine::Ref<BuildTowerTrigger> spotRef(spot);
  Load();
  for (const auto& z : zones) EXPECT_FALSE(z->gameObject()->activeSelf()) << "hidden until the hero comes";

  spot->OnTriggerEnter(heroCollider);
  // Minus one marks a zone that has not appeared, so only its first visible step is recorded.
  std::vector<float> appeared(zones.size(), -1);
  for (int i = 1; i <= 40; ++i) {
    world.Tick(kStep);
    // A zone counts as shown from the first step at which its scale is above zero.
    for (size_t z = 0; z < zones.size(); ++z)
      if (appeared[z] < 0 && zones[z]->transform()->localScale().x > 0) appeared[z] = static_cast<float>(i) * kStep;
  }
  // The expected times are 0.02, 0.22 and 0.42 s. The tolerance of 0.03 s accepts a shift of one
  // step but not of two.
  for (size_t z = 0; z < zones.size(); ++z)
    EXPECT_NEAR(appeared[z], 0.2f * static_cast<float>(z) + kStep, 1.5f * kStep) << "zone " << z;

  // Part of the cannon is paid, then the archer is bought whole.
  hero->Resources().Crystals().Add(10);
  // Enter would go to the variant added last, so the handler is called on the chosen zone. Ten
  // crystals cover half of the cannon's price of 20.
  zones[0]->OnTriggerEnter(heroCollider);
  PayFor(1);
  ASSERT_EQ(Crystals(), 0);
  hero->transform()->SetPosition({10, 0, 0});
  world.Tick(kStep);  // away from the cannon's pad before the next crystals come
  hero->Resources().Crystals().Add(20);
  zones[1]->OnTriggerEnter(heroCollider);
  PayFor(1.5f);
  EXPECT_TRUE(towers[1]->IsUnlockedAndPurchased());
  EXPECT_FALSE(towers[0]->IsUnlockedAndPurchased());
  // The archer takes all 20 crystals, so the 10 in the wallet can only be the cannon's refund.
  EXPECT_EQ(Crystals(), 10) << "what went into the cannon comes back";
  // Gives the spot time to finish closing before its reference is checked.
  PayFor(0.5f);
  EXPECT_FALSE(spotRef) << "the spot is gone for good";
}

TEST_F(BuildSpotTest, ASpotWhoseTowerWasBoughtInAnEarlierRunIsGoneAtLoadAndSellsNoSecondTower) {
  AddVariants({"Cannon", "Archer"});
  // Stored after AddVariants, which deletes the unlocked flag, and before Load, which reads both.
  engine::PlayerPrefs::SetInt("Building_Trigger_Archer_Unlocked", 1);
  engine::PlayerPrefs::SetInt("Building_Trigger_Archer_IsPurchased", 1);
  const engine::Ref<BuildTowerTrigger> spot(AddSpot());
  Load();
  world.Tick(kStep);
  EXPECT_TRUE(towers[1]->IsUnlockedAndPurchased());
  EXPECT_FALSE(spot) << "closed at once";
  // Only the spot is destroyed; the unbought zone must still exist, and the assertion guards the
  // access that follows.
  ASSERT_TRUE(zones[0]);
  EXPECT_FALSE(zones[0]->gameObject()->activeSelf()) << "the other variant stays hidden";
}

}  // namespace
}  // namespace Scripts::TowerDefence::Triggers
