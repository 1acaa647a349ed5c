/*
 * Checks that the finder picks the nearest living enemy within the detection radius of the weapon
 * its holder has at that moment. The fixture puts a hero at the origin with a child weapon of
 * radius 5 and gives the finder the hero's transform and the holder. Each test places enemies,
 * changes one thing and searches again with the same finder, so a result kept from an earlier
 * search would fail.
 */
#include "Scripts/Units/UnitFinders/EnemyFinder.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Modifiers/PlusModifier.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Weapons/Weapon.h"
#include "tests/Scripts/Units/Base/UnitTestSupport.h"

namespace Scripts::Units::UnitFinders {
namespace {

// Stands in for the hero: a holder of one weapon.
class Holder : public engine::Behaviour, public Weapons::Interfaces::IWeaponHolder {
 public:
  Weapons::Weapon* CurrentWeapon() const override { return weapon.Get(); }
  engine::Ref<Weapons::Weapon> weapon;
};

class EnemyFinderTest : public Testing::UnitFixture {
 protected:
  void SetUp() override {
    engine::GameObject* go = engine::GameObject::Create("Hero");
    holder = go->AddComponent<Holder>();
    weapon = engine::GameObject::Create("Rifle", go->transform())->AddComponent<Weapons::Weapon>();
    weapon->DetectionRadius().Setup(5, 5);
    holder->weapon = weapon;
    finder = std::make_unique<EnemyFinder>(go->transform(), holder);
  }

  EnemyUnit* Find() {
    EnemyUnit* found = nullptr;
    const bool ok = finder->TryFindUnit(found);
    // The return value and the out parameter must tell the same story, so a failed search has to
    // leave the pointer null.
    EXPECT_EQ(ok, found != nullptr);
    return found;
  }

  Holder* holder = nullptr;
  Weapons::Weapon* weapon = nullptr;
  std::unique_ptr<EnemyFinder> finder;
};

TEST_F(EnemyFinderTest, TheNearestLivingEnemyWithinTheWeaponsRadius) {
  EXPECT_EQ(Find(), nullptr) << "no enemies";
  EnemyUnit* far = MakeEnemy("Far");
  far->transform()->SetPosition({0, 0, 4.5f});
  // Made after the farther enemy, so choosing it at distance 3 over 4.5 cannot come from creation
  // order.
  EnemyUnit* near = MakeEnemy("Near");
  near->transform()->SetPosition({0, 3, 0});
  EnemyUnit* outside = MakeEnemy("Outside");
  outside->transform()->SetPosition({5.1f, 0, 0});
  EXPECT_EQ(Find(), near);

  near->Health().SetCurrentValue(0);
  EXPECT_EQ(Find(), far) << "the dead are skipped";
  far->Health().SetCurrentValue(0);
  EXPECT_EQ(Find(), nullptr);

  // The radius is read processed, at each search.
  weapon->DetectionRadius().RadiusModifiers().push_back(std::make_shared<Abilities::Modifiers::PlusModifier>(1.0f));
  EXPECT_EQ(Find(), outside);
}

TEST_F(EnemyFinderTest, TheBoundIsInclusiveAndTiesKeepTheEarlierEnemy) {
  // Both stand exactly 5 away, on the bound, so only creation order can decide between them.
  EnemyUnit* first = MakeEnemy("First");
  first->transform()->SetPosition({-5, 0, 0});
  EnemyUnit* second = MakeEnemy("Second");
  second->transform()->SetPosition({0, 0, 5});
  EXPECT_EQ(Find(), first);
  first->Health().SetCurrentValue(0);
  EXPECT_EQ(Find(), second);
}

TEST_F(EnemyFinderTest, AHolderWithoutALiveWeaponFindsNothing) {
  MakeEnemy("Thief");
  engine::Object::DestroyImmediate(weapon->gameObject());
  EXPECT_EQ(Find(), nullptr);
}

}  // namespace
}  // namespace Scripts::Units::UnitFinders
