/*
 * Checks that a drop zone moves matching items from the hero's stack into the warehouse assigned
 * to it, one per cool-down, and does so just while he stands still. The fixture connects two
 * warehouses to the hero's wood wallet and assigns the second to the zone, so a zone that picked a
 * warehouse by type would be caught. Each test fills the stack with Carry, calls Enter and steps
 * frames, then reads the stock, the stack and the ramp of the cool-down.
 */
#include "Scripts/Buildings/Warehouses/WarehouseTrigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"
#include "Scripts/Units/Player/PlayerResources.h"

namespace Scripts::Buildings::Warehouses {
namespace {

using Money::ResourceType;

// Built with the room it is given, outside any scope.
class RoomyWarehouse : public Warehouse {
 public:
  // Read when the resource is created, so a change after that has no effect on the existing one.
  float capacity = 10;

 protected:
  std::unique_ptr<Abilities::Resource> CreateResource() override {
    return std::make_unique<Abilities::Resource>(0.0f, capacity);
  }
};

// The hero with a ten-slot stack, two wood warehouses on his wood wallet and a drop zone of the second.
class WarehouseTriggerTest : public Units::Player::Testing::HeroFixture {
 protected:
  WarehouseTriggerTest() {
    auto& assets = world.Service<engine::AssetDatabase>();
    auto* stack = assets.Add("stack.ten", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
    MakeHero();
    auto* stackPoint = engine::GameObject::Create("Stack", hero->transform())->AddComponent<Idler::IdlerInventoryPoint>();
    hero->Inventory().Setup(stackPoint, stack, [] { return engine::Vector3::zero; }, [] { return 0.0f; });
    first = MakeWarehouse("First");
    second = MakeWarehouse("Second");

    engine::GameObject* zoneObject = engine::GameObject::Create("Drop Zone");
    // Kept inactive until the collider and fields are set; the warehouse is assigned afterwards
    // and before any frame runs.
    zoneObject->SetActive(false);
    // Out of the physics' reach: the tests say when the hero enters; he stays present within 50 m.
    zoneObject->transform()->SetPosition({20, 0, 0});
    zoneObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone = zoneObject->AddComponent<WarehouseTrigger>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_farAwayCenter", zoneObject->transform()).Ok());
    SetField(*zone, "_farAwayRadius", "50");
    zoneObject->SetActive(true);
    zone->Assign(second);
  }

  RoomyWarehouse* MakeWarehouse(const char* name) {
    auto* warehouse = engine::GameObject::Create(name)->AddComponent<RoomyWarehouse>();
    warehouse->Initialize();
    // Both warehouses are connected to the same wallet, whose value is their sum; it is brought up
    // to date after each one joins.
    hero->Resources().Wood().Connect(warehouse);
    hero->Resources().Wood().UpdateValue();
    return warehouse;
  }

  void Carry(ResourceType type, int count) {
    engine::GameObject* itemObject = engine::GameObject::CreateInScene("Item", templates);
    // One template serves all the items of a call, since they share a type.
    auto* itemTemplate = itemObject->AddComponent<Idler::IdlerItem>();
    SetField(*itemTemplate, "_resourceType", std::to_string(static_cast<int>(type)));
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(hero->Inventory().TryPopulateByTemplate(itemTemplate, hero->transform()->position(), 0.1f));
    // Lets the items settle in the stack. If the hero is already in the zone, he can drop items
    // during these frames too.
    Frames(10);
  }
  void Enter() { zone->OnTriggerEnter(capsule); }
  static float Stock(const Warehouse* warehouse) { return warehouse->Resource()->CurrentValue(); }

  RoomyWarehouse* first = nullptr;
  RoomyWarehouse* second = nullptr;
  WarehouseTrigger* zone = nullptr;
};

TEST_F(WarehouseTriggerTest, TheZoneFillsItsOwnWarehouseOneItemPerCooldownWhileTheHeroStandsStill) {
  Carry(ResourceType::Wood, 3);
  Enter();
  Frames(1);
  EXPECT_EQ(Stock(second), 1) << "the first item in the first frame";
  EXPECT_EQ(Stock(first), 0) << "not the first warehouse of the type";
  EXPECT_TRUE(zone->InCooldown());
  // Two items are left after the first frame, and 40 frames of 0.02 s give 0.8 s for both of their
  // cool-downs.
  Frames(40);
  EXPECT_EQ(Stock(second), 3);
  EXPECT_EQ(hero->Resources().Wood().Value(), 3) << "the wallet sums both";
  EXPECT_EQ(hero->Inventory().GetItemsCount(ResourceType::Wood), 0);
  Frames(20);
  // The ramp falls back to 0 once there is nothing to drop, so the next visit starts at the slow
  // pace.
  EXPECT_EQ(zone->ItemCooldown().Ramp(), 0) << "nothing left to drop";
}

TEST_F(WarehouseTriggerTest, AFullWarehouseAndItemsOfAnotherTypeTakeNothingAndLeaveTheRampAtZero) {
  Carry(ResourceType::Gold, 2);
  Enter();
  Frames(30);
  EXPECT_EQ(Stock(second), 0);
  EXPECT_EQ(hero->Inventory().GetItemsCount(ResourceType::Gold), 2);
  EXPECT_EQ(zone->ItemCooldown().Ramp(), 0);

  // 10 is the full capacity. The hero has not left the zone, so no second Enter is needed, and the
  // wood he now gets could be taken from the first frame on.
  second->Resource()->SetCurrentValue(10);
  Carry(ResourceType::Wood, 2);
  Frames(30);
  EXPECT_EQ(hero->Inventory().GetItemsCount(ResourceType::Wood), 2) << "the hero keeps his items";
  EXPECT_EQ(zone->ItemCooldown().Ramp(), 0);
}

TEST_F(WarehouseTriggerTest, MovingPausesDroppingAndResetsTheRampButARunningCooldownStillCountsDown) {
  Carry(ResourceType::Wood, 5);
  Enter();
  Frames(1);
  ASSERT_EQ(Stock(second), 1);
  input->axis = {0.5f, 0};
  // After 0.1 s the cool-down from the first item is still running, and the ramp goes back to 0
  // when it has ended.
  Frames(5);
  EXPECT_GT(zone->ItemCooldown().Ramp(), 0) << "the cool-down runs on";
  // Together with the five frames above this makes 0.7 s, enough for the cool-down to end while he
  // moves.
  Frames(30);
  EXPECT_EQ(Stock(second), 1) << "nothing while moving";
  EXPECT_EQ(zone->ItemCooldown().Ramp(), 0);
  EXPECT_FALSE(zone->InCooldown());
  input->axis = {0, 0};
  // One frame is enough, because the cool-down ended during the walk and standing still does not
  // begin a new one.
  Frames(1);
  EXPECT_EQ(Stock(second), 2) << "standing again, the next item goes at once";
}

}  // namespace
}  // namespace Scripts::Buildings::Warehouses
