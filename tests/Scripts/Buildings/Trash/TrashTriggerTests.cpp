/*
 * Checks that a hero standing in the trash zone loses his carried items one at a time from the top
 * of the stack, faster as he goes on standing, and that moving stops it. The fixture builds the
 * hero's stack and the zone, and each test fills the stack with Carry, calls OnTriggerEnter once
 * and then steps frames. ThrowFrames turns the falling item count into frame numbers, which is how
 * the pace of throwing is measured.
 */
#include "Scripts/Buildings/Trash/Trash.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"

namespace Scripts::Buildings::Trash {
namespace {

using Money::ResourceType;

// The hero with a ten-slot stack and the trash zone, entered when the test says so.
class TrashTriggerTest : public Units::Player::Testing::HeroFixture {
 protected:
  TrashTriggerTest() {
    auto* stack = world.Service<engine::AssetDatabase>().Add("stack.ten", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
    MakeHero();
    auto* stackPoint = engine::GameObject::Create("Stack", hero->transform())->AddComponent<Idler::IdlerInventoryPoint>();
    hero->Inventory().Setup(stackPoint, stack, [] { return engine::Vector3::zero; }, [] { return 0.0f; });
    engine::GameObject* zoneObject = engine::GameObject::Create("Trash Zone");
    // The object stays inactive until its collider and fields are set, so that it becomes active
    // complete.
    zoneObject->SetActive(false);
    zoneObject->transform()->SetPosition({20, 0, 0});
    zoneObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone = zoneObject->AddComponent<TrashTrigger>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_farAwayCenter", zoneObject->transform()).Ok());
    SetField(*zone, "_farAwayRadius", "50");
    zoneObject->SetActive(true);
    container->Inject(*zone);
  }

  void Carry(const std::vector<ResourceType>& types) {
    for (ResourceType type : types) {
      // Each entry gets a template of its own, since the type is set on the template. The last
      // type in the list ends up on top of the stack.
      auto* itemTemplate = engine::GameObject::CreateInScene("Item", templates)->AddComponent<Idler::IdlerItem>();
      SetField(*itemTemplate, "_resourceType", std::to_string(static_cast<int>(type)));
      EXPECT_TRUE(hero->Inventory().TryPopulateByTemplate(itemTemplate, hero->transform()->position(), 0.1f));
    }
    // Ten frames of 0.02 s make 0.2 s, twice the 0.1 passed with each item, so the stack has
    // settled before a test goes on.
    Frames(10);
  }
  int Carried() const { return hero->Inventory().GetBusySlotsCount(); }
  // The frames (of 0.02 s) at which the stack lost an item, for that many frames.
  std::vector<int> ThrowFrames(int frames) {
    // Frames are numbered from 1, starting with the first one run here, so throws before the call
    // do not count. A frame that lost two items would be listed once.
    std::vector<int> at;
    for (int i = 1; i <= frames; ++i) {
      const int before = Carried();
      Frames(1);
      if (Carried() < before) at.push_back(i);
    }
    return at;
  }

  TrashTrigger* zone = nullptr;
};

TEST_F(TrashTriggerTest, StandingStillThrowsTheTopItemFirstOnePerCooldownEasingFromAThirdToATenthOfASecond) {
  Carry({ResourceType::Wood, ResourceType::Gold, ResourceType::Berries, ResourceType::Wood, ResourceType::Gold});
  const float woodBefore = static_cast<float>(hero->Resources().Wood().Value());
  zone->OnTriggerEnter(capsule);
  Frames(1);
  EXPECT_EQ(Carried(), 4) << "the first item in the first frame";
  EXPECT_EQ(hero->Inventory().GetItemsCount(ResourceType::Gold), 1) << "the topmost (gold) went first";
  // The numbers count on from the first throw, so they are running sums of the waits: 17, 17 + 10
  // = 27, 27 + 6 = 33, 33 + 6 = 39. Sixty frames leave 21 to spare after the last one.
  const std::vector<int> at = ThrowFrames(60);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_EQ(Carried(), 0);
  // The cool-down (counted down to the frame after it ends) eases from 0.3 s toward 0.1 s as the ramp
  // fills over 0.5 s: 17, 10, 6, 6 frames of 0.02 s.
  EXPECT_EQ(at, (std::vector<int>{17, 27, 33, 39}));
  EXPECT_EQ(static_cast<float>(hero->Resources().Wood().Value()), woodBefore) << "thrown items are lost";
  Frames(30);
  // Carry made five templates as well, so a count of 0 also relies on the search passing over the
  // templates scene.
  EXPECT_EQ(world.FindObjectsOfType<Idler::IdlerItem>().size(), 0u) << "destroyed when their jump lands";
}

TEST_F(TrashTriggerTest, MovingStopsThrowingAndTheNextItemWaitsForTheSlowCooldownAgain) {
  Carry({ResourceType::Wood, ResourceType::Wood, ResourceType::Wood, ResourceType::Wood});
  zone->OnTriggerEnter(capsule);
  Frames(1);
  ASSERT_EQ(Carried(), 3);
  input->axis = {0.5f, 0};
  // Forty frames are 0.8 s, well past the slow cool-down of 0.3 s. So it is the moving that holds
  // the items back, and no wait is left over when the hero stops.
  Frames(40);
  EXPECT_EQ(Carried(), 3) << "nothing while moving";
  input->axis = {0, 0};
  Frames(1);
  EXPECT_EQ(Carried(), 2) << "standing again, the next item goes at once";
  const std::vector<int> at = ThrowFrames(20);
  ASSERT_FALSE(at.empty());
  // A ramp that had kept its progress would give a wait nearer the 10 or 6 frames of the later
  // throws; 14 is a loose lower bound for the slow one.
  EXPECT_GE(at[0], 14) << "the ramp started again from the slow end";
}

}  // namespace
}  // namespace Scripts::Buildings::Trash
