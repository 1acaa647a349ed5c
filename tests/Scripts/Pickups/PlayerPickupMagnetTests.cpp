/*
 * Feeds pickups and loose items to the magnet's trigger handler and checks what reaches the hero:
 * experience, crystals or a filled stack slot, along with haptic pulses. The fixture wires hero,
 * magnet, enemy and message template together. Tests then call Enter for the catch and Tick for
 * the flight, because a reward arrives when the flight ends and not at the catch. Bridge calls are
 * compared before and after a catch rather than against fixed totals.
 */
#include "Scripts/Units/Player/PlayerPickupMagnet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/VibratorBridge.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/WeaponView.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"

namespace Scripts::Pickups {
namespace {

using engine::Ref;
using Units::Player::PlayerPickupMagnet;

// The hero with a magnet, a one-slot stack, a haptic pulse for every pickup and an enemy whose
// experience range is 2 to 5.
class PlayerPickupMagnetTest : public Units::Player::Testing::HeroFixture {
 protected:
  PlayerPickupMagnetTest() {
    engine::DeviceInfo::SetOperatingSystem("Android OS 13 / API-33");
    SetField(*settings, "_hapticSettings", R"({"_onTakingPickup":1})");
    auto& assets = world.Service<engine::AssetDatabase>();
    auto* stack = assets.Add("stack.one", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
    // One in each dimension gives 1 * 1 * 1 = 1 slot, so a single item fills the stack.
    SetField(*stack, "_maxWidth", "1");
    SetField(*stack, "_maxDepth", "1");
    SetField(*stack, "_maxHeight", "1");
    MakeHero();
    auto* stackPoint = engine::GameObject::Create("Stack", hero->transform())->AddComponent<Idler::IdlerInventoryPoint>();
    hero->Inventory().Setup(stackPoint, stack, [] { return engine::Vector3::zero; }, [] { return 0.0f; });
    enemyConfig = assets.Add("config.thief", std::make_unique<Units::Base::Configs::EnemyConfig>()).Get();
    SetField(*enemyConfig, "_randomExperience", "[2, 5]");
    enemy = MakeTarget("Thief", {5, 0, 0}, enemyConfig);
    // Eight pickups of at most 5 add up to 40, well below 100, so the threshold cannot clip a gain
    // in the range test.
    hero->Experience().Setup(0, 100);

    engine::GameObject* magnetObject = engine::GameObject::Create("Magnet", hero->transform());
    // The object stays inactive until its fields are filled, so the magnet is first switched on
    // with its references in place; injection comes after that.
    magnetObject->SetActive(false);
    magnet = magnetObject->AddComponent<PlayerPickupMagnet>();
    EXPECT_TRUE(engine::SetFieldRef(*magnet, "_playerUnit", hero).Ok());
    SetField(*magnet, "_pickupEffect", R"({"_isActive":false})");
    // Created under the templates and not under the hero, so a HitMessage later found among the
    // hero's children is one that was shown.
    engine::GameObject* messageObject = engine::GameObject::CreateInScene("XP Message", templates);
    auto* label = messageObject->AddComponent<engine::TextLabel>();
    auto* message = messageObject->AddComponent<HitMessages::HitMessage>();
    EXPECT_TRUE(engine::SetFieldRef(*message, "_value", label).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*magnet, "_messageOnExperience", message).Ok());
    magnetObject->SetActive(true);
    container->Inject(*magnet);
    // Drops whatever the setup sent, so the counts start from zero.
    engine::VibratorBridge::Current().ClearCalls();
  }

  // Each pulse reaches the device as the same number of bridge calls.
  size_t BridgeCalls() const { return engine::VibratorBridge::Current().CallTexts().size(); }
  // Calls the handler directly, so no physical overlap has to be arranged; `other` must sit on an
  // object with a Collider. The tick already counts toward the flight: 0.05 s here and the usual
  // 0.45 s after it make 0.5 s.
  void Enter(engine::Component* other) {
    magnet->OnTriggerEnter(other->GetComponent<engine::Collider>());
    world.Tick(0.05f);  // past the vibration service's gap for the next pulse
  }

  Units::Base::Configs::EnemyConfig* enemyConfig = nullptr;
  // Not to be used once a test has destroyed the enemy's object.
  Units::EnemyUnit* enemy = nullptr;
  PlayerPickupMagnet* magnet = nullptr;
};

TEST_F(PlayerPickupMagnetTest, AnExperiencePickupFliesInAndGivesExperienceFromTheDroppingEnemysRange) {
  size_t calls = BridgeCalls();
  for (int i = 0; i < 8; ++i) {
    Ref<Pickup> pickup(MakePickup<ExperiencePickupResult>("XP " + std::to_string(i)));
    pickup->SetOwner(enemy);
    pickup->transform()->SetPosition({1, 0, 1});
    const float before = hero->Experience().CurrentValue();
    Enter(pickup.Get());
    // With the countdown and the collider off, the pickup can neither expire in flight nor be
    // caught a second time.
    EXPECT_FALSE(pickup->AutoDestroy());
    EXPECT_FALSE(pickup->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(pickup->transform()->parent(), hero->transform());
    EXPECT_EQ(hero->Experience().CurrentValue(), before) << "nothing before the flight ends";
    EXPECT_GT(BridgeCalls(), calls) << "a haptic pulse on every catch";
    calls = BridgeCalls();
    Tick(0.45f);
    EXPECT_FALSE(pickup.IsAlive());
    HitMessages::HitMessage* shown = hero->GetComponentInChildren<HitMessages::HitMessage>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Label()->text(), "+XP");
    // Removed so that the next pass has to find a message of its own.
    engine::Object::Destroy(shown->gameObject());
    const float gained = hero->Experience().CurrentValue() - before;
    EXPECT_GE(gained, 2);
    EXPECT_LE(gained, 5);
  }
}

TEST_F(PlayerPickupMagnetTest, TheEnemysRangeStillCountsAfterTheEnemyIsGone) {
  Ref<Pickup> pickup(MakePickup<ExperiencePickupResult>("XP"));
  pickup->SetOwner(enemy);
  engine::Object::Destroy(enemy->gameObject());
  // Lets the destruction take effect before the catch, so the amount must come from something that
  // outlives the enemy.
  Tick(0.05f);
  Enter(pickup.Get());
  Tick(0.45f);
  EXPECT_GE(hero->Experience().CurrentValue(), 2);
}

TEST_F(PlayerPickupMagnetTest, ExperienceStopsAtTheThreshold) {
  // Even the smallest draw, 2, would lead to 101, so the limit is reached whatever the random
  // result.
  hero->Experience().Setup(99, 100);
  Ref<Pickup> pickup(MakePickup<ExperiencePickupResult>("XP"));
  pickup->SetOwner(enemy);
  Enter(pickup.Get());
  Tick(0.45f);
  EXPECT_EQ(hero->Experience().CurrentValue(), 100);
  EXPECT_TRUE(hero->Experience().IsMax());
}

TEST_F(PlayerPickupMagnetTest, ACrystalPickupRunsItsResultAndAPickupGoneMidFlightGivesNothing) {
  Ref<Pickup> crystals(MakePickup<PlayerMoneyPickupResult>("Crystals"));
  // Rounding to the nearest whole number would give 4, so 3.9 tells truncation apart from it.
  ASSERT_TRUE(engine::SetField(*crystals->Result(), "_amount", "3.9").Ok());
  Enter(crystals.Get());
  Tick(0.45f);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 3) << "the amount is truncated";

  Ref<Pickup> lost(MakePickup<PlayerMoneyPickupResult>("Lost"));
  ASSERT_TRUE(engine::SetField(*lost->Result(), "_amount", "10").Ok());
  Enter(lost.Get());
  // Destroyed after Enter, when the flight is under way but the reward is still due; a payment
  // would raise the crystals from 3 to 13.
  engine::Object::Destroy(lost->gameObject());
  Tick(0.45f);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 3);
}

TEST_F(PlayerPickupMagnetTest, ALooseItemJoinsTheStackOnlyWhileThereIsRoom) {
  Idler::IdlerItem* first = MakeItem("Log 1", true, true);
  Idler::IdlerItem* second = MakeItem("Log 2", true, true);
  Enter(first);
  EXPECT_EQ(hero->Inventory().GetBusySlotsCount(), 1);
  // The count must be above zero here, or the unchanged count at the end would prove nothing.
  const size_t calls = BridgeCalls();
  EXPECT_GT(calls, 0u);

  const engine::Vector3 lying = second->transform()->position();
  Enter(second);
  // Longer than the 0.45 s other catches get, so an item wrongly pulled in would have moved by
  // now.
  Tick(0.6f);
  EXPECT_EQ(hero->Inventory().GetBusySlotsCount(), 1);
  EXPECT_EQ(second->transform()->position(), lying);
  EXPECT_EQ(BridgeCalls(), calls) << "a full stack makes no haptic request";
}

}  // namespace
}  // namespace Scripts::Pickups
