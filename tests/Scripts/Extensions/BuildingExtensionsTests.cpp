/*
 * Checks which design event a building purchase sends to analytics. The fixture puts a building
 * with its own save key and a child zone with a purchase key into a world. Each test then calls
 * PushAnalytics with the real service, and the names are read back from the world's event
 * recorder. Towers are named after the zone key, the other building type after its own key, and a
 * building with no keys gives a warning instead of an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Platform/AnalyticsSdk.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/PelmoAnalyticsService.h"
#include "Scripts/Extensions/BuildingExtensions.h"
#include "Scripts/TowerDefence/Towers/Tower.h"

namespace Scripts::Extensions {
namespace {

using Core::Services::AnalyticsService::PelmoAnalyticsService;

class BuildingExtensionsTest : public ::testing::Test {
 protected:
  // The asset database takes ownership of the key, so the returned pointer is good while the world
  // lives.
  Progression::SaveKey* Key(const std::string& id, const std::string& key) {
    Progression::SaveKey* saveKey =
        world.Service<engine::AssetDatabase>().Add(id, std::make_unique<Progression::SaveKey>()).Get();
    EXPECT_TRUE(engine::SetField(*saveKey, "_key", key).Ok());
    return saveKey;
  }
  // Sets both keys to different texts, so the reported name shows which one was read.
  template <class T>
  T* MakeBuilding(const std::string& buildingKey, const std::string& zoneKey) {
    engine::GameObject* go = engine::GameObject::Create(buildingKey);
    T* building = go->AddComponent<T>();
    auto* zone = engine::GameObject::Create("Zone", go->transform())->AddComponent<TowerDefence::Triggers::PurchaseTrigger>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_purchaseKey", Key(zoneKey, zoneKey)).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*building, "_saveKey", Key(buildingKey, buildingKey)).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*building, "_purchaseTrigger", zone).Ok());
    return building;
  }
  // Filters on the Design kind, so events of other kinds cannot upset the exact list comparisons.
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const engine::AnalyticsEvent& e : world.Service<engine::AnalyticsRecorder>().events())
      if (e.kind == engine::AnalyticsEvent::Kind::Design) names.push_back(e.name);
    return names;
  }

  // Must stay first: members are built in declaration order, settings comes out of this world's
  // asset database, and analytics is built from settings.
  engine::World world;
  Core::GameSettings* settings =
      world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<Core::GameSettings>()).Get();
  PelmoAnalyticsService analytics{*settings};
};

TEST_F(BuildingExtensionsTest, ATowerReportsItsZoneKeyWithoutTheTriggerPrefix) {
  // The zone key loses "Building_Trigger_" and its underscores become spaces, giving "Archer
  // Tower". The building's own key would have given "Archer Tower Key".
  auto* tower = MakeBuilding<TowerDefence::Towers::Tower>("Archer_Tower_Key", "Building_Trigger_Archer_Tower");
  BuildingExtensions::PushAnalytics(*tower, analytics);
  EXPECT_EQ(Sent(), std::vector<std::string>{"Tower Purchased: Archer Tower"});
}

TEST_F(BuildingExtensionsTest, AnyOtherBuildingReportsItsOwnKey) {
  auto* warehouse = MakeBuilding<Buildings::Base::FakeBuilding>("Wood_Warehouse", "Building_Trigger_Wood_Warehouse");
  BuildingExtensions::PushAnalytics(*warehouse, analytics);
  EXPECT_EQ(Sent(), std::vector<std::string>{"Building Purchased: Wood Warehouse"});
}

TEST_F(BuildingExtensionsTest, EveryTriggerPrefixGoesButNewOnesAreNotFormed) {
  // Both occurrences of the prefix go, leaving "Big_Gun".
  auto* tower = MakeBuilding<TowerDefence::Towers::Tower>("T", "Building_Trigger_Big_Building_Trigger_Gun");
  BuildingExtensions::PushAnalytics(*tower, analytics);
  // Removing the inner "Building_Trigger_" joins the rest into "Building_Trigger_X", which
  // contains the prefix again. Removal is a single pass, so that new match stays in the name.
  auto* other = MakeBuilding<TowerDefence::Towers::Tower>("U", "BuildingBuilding_Trigger__Trigger_X");
  BuildingExtensions::PushAnalytics(*other, analytics);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Tower Purchased: Big Gun", "Tower Purchased: Building Trigger X"}));
}

TEST_F(BuildingExtensionsTest, ABuildingWithoutItsKeyIsLoggedAndNotReported) {
  engine::LogCapture log;
  // No key or zone is set on either building here, and both kinds must cope with that.
  auto* tower = engine::GameObject::Create("Bare Tower")->AddComponent<TowerDefence::Towers::Tower>();
  BuildingExtensions::PushAnalytics(*tower, analytics);
  auto* fake = engine::GameObject::Create("Bare")->AddComponent<Buildings::Base::FakeBuilding>();
  BuildingExtensions::PushAnalytics(*fake, analytics);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
}

}  // namespace
}  // namespace Scripts::Extensions
