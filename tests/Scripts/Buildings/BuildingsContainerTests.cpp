/*
 * Checks how the container restores buildings from saved flags, applies their unlock rules and
 * answers lookups. Tests first write any flags, then call Add for each building and finally Load,
 * which builds a scope and hands it to the container. Everything is judged by the buildings, their
 * zones, the flags in the preferences and the recorded analytics messages. Flags and rules must be
 * in place before Load, because restoring and the first round of rules happen there.
 */
#include "Scripts/Buildings/BuildingsContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Core/Errors.h"
#include "Engine/DI/Container.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingNode.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/RegisterScriptTypes.h"

namespace Scripts::Buildings {
namespace {

using Base::FakeBuilding;
using Nodes::UnlockBuildingType;
using Progression::GameProgression;

// Keeps only the messages given to Push and drops the level events, so an empty list says nothing
// about those.
class RecordingAnalytics : public Core::Services::AnalyticsService::Interfaces::IAnalyticsService {
 public:
  void Push(std::string_view message, bool) override { messages.emplace_back(message); }
  void LevelStarted(int) override {}
  void LevelCompleted() override {}
  void LevelFailed(std::string_view, std::optional<float>) override {}
  std::vector<std::string> messages;
};

// Buildings with their pay-in zones and keys ("<name>" and "Building_Trigger_<name>") in a container
// that injects them as the game scope does.
class BuildingsContainerTest : public ::testing::Test {
 protected:
  BuildingsContainerTest() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    saveSystem = engine::GameObject::Create("Save System")->AddComponent<Progression::SaveSystem>();
    container = engine::GameObject::Create("Buildings")->AddComponent<BuildingsContainer>();
    settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<Core::GameSettings>()).Get();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
    brain->SetUpdateMode(engine::BrainUpdateMode::Manual);
    auto* mainCamera = engine::GameObject::Create("Main Virtual Camera")->AddComponent<engine::VirtualCamera>();
    auto* demoCamera = engine::GameObject::Create("Demonstration Virtual Camera")->AddComponent<engine::VirtualCamera>();
    cameraService = std::make_shared<Core::Services::CameraService::CameraService>(*camera, *brain, *mainCamera,
                                                                                   *demoCamera, *settings);
  }

  // Makes a new asset on each call and uses the key itself as the asset id. The rule test depends
  // on this when its JSON names assets such as "Building_Trigger_Shop".
  Progression::SaveKey* Key(const std::string& key) {
    auto saveKey = std::make_unique<Progression::SaveKey>();
    EXPECT_TRUE(engine::SetField(*saveKey, "_key", key).Ok());
    return world.Service<engine::AssetDatabase>().Add(key, std::move(saveKey)).Get();
  }
  // Makes an unlock rule of the given node type. The running number keeps ids apart when one test
  // uses the same node type more than once.
  template <class Node>
  Node* Rule(UnlockBuildingType type) {
    Node* node = world.Service<engine::AssetDatabase>().Add("rule" + std::to_string(++_rules), std::make_unique<Node>()).Get();
    // The enum is written as its underlying number, the form the field takes from text.
    EXPECT_TRUE(engine::SetField(*node, "_unlockBuildingType", std::to_string(static_cast<int>(type))).Ok());
    return node;
  }

  // Makes a building with its pay-in zone and adds it to the container's list. Call it before
  // Load; without a node the building has only its saved flags to go by.
  FakeBuilding* Add(const std::string& name, Nodes::UnlockBuildingNode* node = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* building = go->AddComponent<FakeBuilding>();
    // The zone sits on an object of its own, so it can be shown, hidden or destroyed apart from
    // the building.
    auto* zone = engine::GameObject::Create(name + " Zone")->AddComponent<TowerDefence::Triggers::PurchaseTrigger>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_purchaseKey", Key("Building_Trigger_" + name)).Ok());
    EXPECT_TRUE(engine::SetField(*zone, "_purchaseData", R"({"_costData":[{"_resourceType":0,"_amount":50}]})").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*building, "_purchaseTrigger", zone).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*building, "_saveKey", Key(name)).Ok());
    if (node) {
      EXPECT_TRUE(engine::SetFieldRef(*building, "_node", node).Ok());
    }
    listed.push_back(building);
    // The whole list is written again on each call, so the container holds the buildings in the
    // order they were added.
    EXPECT_TRUE(engine::SetFieldRefs(*container, "_buildings", listed).Ok());
    return building;
  }

  void Load() {
    engine::ContainerBuilder builder("Game Scope");
    builder.RegisterInstance(saveSystem);
    builder.RegisterInstance(settings);
    builder.RegisterInstance(cameraService);
    // The scope is kept in a member, so it lives on after Load for as long as the fixture does.
    scope = builder.Build();
    container->Construct(*scope, analytics);
  }

  // A key that was never written reads as 0, so a missing flag counts as not set.
  static bool Flag(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }
  // Looks at the object's own switch only, whatever the state of a parent.
  static bool Active(const engine::Component* c) { return c->gameObject()->activeSelf(); }

  // Members are destroyed in reverse order. The world goes before prefs, so anything its objects
  // save while being torn down still lands inside the scope; cameraService and scope go before the
  // world whose components they refer to.
  engine::PrefsScope prefs;
  engine::World world;
  Progression::SaveSystem* saveSystem = nullptr;
  BuildingsContainer* container = nullptr;
  Core::GameSettings* settings = nullptr;
  std::shared_ptr<Core::Services::CameraService::CameraService> cameraService;
  RecordingAnalytics analytics;
  std::shared_ptr<engine::IObjectResolver> scope;
  // Plain pointers for the container's list; the objects belong to the world.
  std::vector<engine::Object*> listed;

 private:
  int _rules = 0;
};

TEST_F(BuildingsContainerTest, AtLoadEachBuildingRestoresItsStateFromBothZoneFlagsTogether) {
  struct Case {
    const char* name;
    bool unlocked, purchased;
  };
  // All four combinations of the two zone flags. "Odd" was bought without ever being unlocked and
  // must load like a locked building, with its zone hidden.
  const std::vector<Case> cases{{"Built", true, true}, {"Open", true, false}, {"Odd", false, true}, {"Locked", false, false}};
  std::vector<FakeBuilding*> buildings;
  for (const Case& c : cases) {
    buildings.push_back(Add(c.name));
    const std::string zoneKey = std::string("Building_Trigger_") + c.name;
    if (c.unlocked) engine::PlayerPrefs::SetInt(zoneKey + "_Unlocked", 1);
    if (c.purchased) engine::PlayerPrefs::SetInt(zoneKey + "_IsPurchased", 1);
  }
  // The zones are held by Ref and collected before Load, since the built building's zone is
  // destroyed there. A Ref then tests false, where a plain pointer would dangle.
  std::vector<engine::Ref<TowerDefence::Triggers::PurchaseTrigger>> zones;
  for (FakeBuilding* b : buildings) zones.emplace_back(b->PurchaseTrigger());
  Load();
  // One frame passes so that a destruction put off until the frame's end is complete before the
  // references are tested.
  world.Tick(0.02f);

  EXPECT_TRUE(buildings[0]->IsUnlockedAndPurchased());
  EXPECT_TRUE(Active(buildings[0]));
  EXPECT_FALSE(zones[0]) << "a built building's zone is gone";
  EXPECT_TRUE(buildings[0]->TriggerDisposed());
  for (size_t i = 1; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_FALSE(buildings[i]->IsUnlockedAndPurchased());
    EXPECT_FALSE(Active(buildings[i]));
    ASSERT_TRUE(zones[i]);
    // Of the three unbuilt cases only "Open" shows its zone.
    EXPECT_EQ(Active(zones[i].Get()), cases[i].unlocked && !cases[i].purchased);
  }
  EXPECT_TRUE(analytics.messages.empty()) << "no analytics at load";
}

TEST_F(BuildingsContainerTest, UnlockRulesBuildOrOpenAtLoadAndTheCascadeOpensWhatANewBuildingMakesAvailable) {
  // A rule of type Building builds the building outright, while type Trigger below only opens its
  // zone and leaves the buying to the player.
  FakeBuilding* warehouse = Add("Warehouse", Rule<Nodes::UnlockedByDefault>(UnlockBuildingType::Building));
  FakeBuilding* shop = Add("Shop", Rule<Nodes::UnlockedByDefault>(UnlockBuildingType::Trigger));
  // The tower's zone opens once the shop is bought; the gate is built once the tower's zone is open.
  auto* afterShop = Rule<Nodes::UnlockBySaveKey>(UnlockBuildingType::Trigger);
  auto* afterTower = Rule<Nodes::UnlockBySaveKey>(UnlockBuildingType::Building);
  // The gate is added before the tower it depends on. A single pass in list order would ask the
  // gate too early, so its being built shows that the rules are asked again after a change.
  FakeBuilding* gate = Add("Gate", afterTower);
  FakeBuilding* tower = Add("Tower", afterShop);
  // Status 1 requires the shop's zone to be bought; being open is not enough.
  EXPECT_TRUE(engine::SetField(*afterShop, "_requiredSaveKeys",
                               R"([{"SaveKey":{"asset":"Building_Trigger_Shop"},"RequiredStatus":1}])")
                  .Ok());
  // Status 0 only requires the tower's zone to be open, so the gate can be built while the tower
  // itself is not.
  EXPECT_TRUE(engine::SetField(*afterTower, "_requiredSaveKeys",
                               R"([{"SaveKey":{"asset":"Building_Trigger_Tower"},"RequiredStatus":0}])")
                  .Ok());
  // This node gives no reason to unlock, so the decor must stay closed through both rounds of
  // rules.
  auto* never = world.Service<engine::AssetDatabase>().Add("never", std::make_unique<Nodes::EmptyBuildingNode>()).Get();
  FakeBuilding* decor = Add("Decor", never);

  Load();
  EXPECT_TRUE(warehouse->IsUnlockedAndPurchased());
  EXPECT_TRUE(Active(warehouse));
  // Building by rule stores three flags: the building's own and both of its zone's, which is the
  // pair that the restore test reads as built.
  EXPECT_TRUE(Flag("Warehouse_Unlocked"));
  EXPECT_TRUE(Flag("Building_Trigger_Warehouse_Unlocked"));
  EXPECT_TRUE(Flag("Building_Trigger_Warehouse_IsPurchased"));
  EXPECT_FALSE(shop->IsUnlockedAndPurchased());
  EXPECT_TRUE(Active(shop->PurchaseTrigger())) << "its zone opens at once";
  // At load the shop is open but not bought, so the tower's rule fails, and the gate's with it.
  EXPECT_FALSE(Flag("Building_Trigger_Tower_Unlocked"));
  EXPECT_FALSE(gate->IsUnlockedAndPurchased());
  EXPECT_FALSE(Active(decor->PurchaseTrigger()));

  // The shop is bought: the rules are asked again, and the tower's opening builds the gate too.
  ASSERT_TRUE(container->TryUnlockBuilding({shop, true, true}, UnlockBuildingType::Building));
  EXPECT_FALSE(container->TryUnlockBuilding({shop, true, true}, UnlockBuildingType::Building)) << "built is final";
  // This round opens the tower's zone, which in turn satisfies the gate's rule within the same
  // call.
  container->CheckBuildingNodes(false, true);
  EXPECT_TRUE(Flag("Building_Trigger_Tower_Unlocked"));
  EXPECT_FALSE(tower->IsUnlockedAndPurchased());
  EXPECT_TRUE(gate->IsUnlockedAndPurchased());
  EXPECT_FALSE(decor->IsUnlockedAndPurchased());
  // Only the gate, built by the cascade, leaves a message. The warehouse built at load, the shop
  // built with both flags true and the tower's opened zone leave none.
  EXPECT_EQ(analytics.messages, (std::vector<std::string>{"Building Purchased: Gate"}));
  EXPECT_FALSE(container->TryUnlockTrigger(tower->PurchaseTrigger(), true, true)) << "already open";
}

TEST_F(BuildingsContainerTest, LookupsAndBadUnlockTypes) {
  FakeBuilding* building = Add("Thing");
  Load();
  // The only building listed is not a warehouse, so the lookup gives null and the list is empty.
  EXPECT_EQ(container->GetWarehouse(Money::ResourceType::Wood), nullptr);
  EXPECT_TRUE(container->AllWarehouses().empty());
  try {
    // The cast makes a value that is neither of the two unlock types used above; it must raise an
    // error and not be passed over as "nothing to unlock".
    container->TryUnlockBuilding({building, true, true}, static_cast<UnlockBuildingType>(5));
    // Reached only if nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "no error";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("unlockType"), std::string::npos);
  }
}

}  // namespace
}  // namespace Scripts::Buildings
