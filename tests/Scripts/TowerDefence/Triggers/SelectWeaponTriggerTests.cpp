/*
 * Checks that standing in a weapon zone switches the hero's current weapon only if that weapon is
 * bought and he has stayed about a second. The fixture registers a second weapon, builds the level
 * and places the zone out of physics reach, so tests call the entry handler themselves and then
 * advance time with Stand. The stored weapon key and a count of status events show whether a
 * selection took place.
 */
#include "Scripts/TowerDefence/Triggers/SelectWeaponTrigger.h"

#include <gtest/gtest.h>

#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::TowerDefence::Triggers {
namespace {

using Progression::GameProgression;

// A zone offering a second weapon; the hero holds the first one.
class SelectWeaponTriggerTest : public Levels::Testing::LevelFlowTest {
 protected:
  SelectWeaponTriggerTest() {
    engine::GameObject* other = engine::GameObject::CreateInScene("Shotgun", world.CreateHiddenScene("More Templates"));
    shotgun = other->AddComponent<Weapons::Weapon>();
    EXPECT_TRUE(engine::SetFieldRef(*shotgun, "_saveKey", AddSaveKey("Shotgun")).Ok());
    // Registered before Build, so the level starts with both weapons known.
    EXPECT_TRUE(engine::SetFieldRefs(*settings, "_allPlayerWeapons", {weaponTemplate, shotgun}).Ok());
    Build();
    engine::GameObject* go = engine::GameObject::Create("Shotgun Zone");
    // Inactive until its fields are set, so activation finds the weapon, settings and radius in
    // place.
    go->SetActive(false);
    go->transform()->SetPosition({30, 0, 0});  // out of the physics' reach: the test says when he enters
    zone = go->AddComponent<SelectWeaponTrigger>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_weapon", shotgun).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_gameSettings", settings).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_farAwayCenter", go->transform()).Ok());
    // The hero is about 30 away, so a radius of 50 keeps him present after the direct entry call.
    EXPECT_TRUE(engine::SetField(*zone, "_farAwayRadius", "50").Ok());
    go->SetActive(true);
    heroCollider = hero->gameObject()->AddComponent<engine::SphereCollider>();
    changed = zone->StatusChanged.Subscribe([this] { ++statusChanges; });
  }
  void Stand(float seconds) {
    // Rounds to whole steps of 0.05 s, so 0.9 s is 18 ticks and 0.15 s is 3.
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) world.Tick(0.05f);
  }

  Weapons::Weapon* shotgun = nullptr;
  SelectWeaponTrigger* zone = nullptr;
  engine::Collider* heroCollider = nullptr;
  engine::ScopedConnection changed;
  int statusChanges = 0;
};

TEST_F(SelectWeaponTriggerTest, OnlyABoughtWeaponIsSelectedAfterASecondAndOnlyOncePerVisit) {
  zone->OnTriggerEnter(heroCollider);
  Stand(1.5f);
  EXPECT_EQ(GameProgression::CurrentWeaponKey(), "weapon") << "an unbought weapon is not handed out";
  EXPECT_EQ(statusChanges, 0);

  GameProgression::SetWeaponPurchased(*shotgun);
  // Begins a new visit, now with the weapon bought.
  zone->OnTriggerEnter(heroCollider);
  Stand(0.9f);
  EXPECT_EQ(GameProgression::CurrentWeaponKey(), "weapon");
  // Brings the visit to 1.05 s, so the two checks bracket the one-second wait.
  Stand(0.15f);
  EXPECT_EQ(GameProgression::CurrentWeaponKey(), "Shotgun");
  EXPECT_EQ(statusChanges, 1);
  Stand(2);
  EXPECT_EQ(statusChanges, 1) << "standing on selects nothing more";
  zone->OnTriggerEnter(heroCollider);
  Stand(2);
  EXPECT_EQ(statusChanges, 1) << "its weapon is already the selected one";
}

}  // namespace
}  // namespace Scripts::TowerDefence::Triggers
