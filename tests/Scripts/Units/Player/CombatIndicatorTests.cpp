/*
 * Checks two displays attached to the hero: a label that tells him his stack is full, and a ring
 * that shows his weapon's reach. The label belongs to idle and the ring to tower defence, so
 * entering tower defence affects them in opposite ways. Both react to an event at once but animate
 * over the following ticks, so the tests check the state before ticking and the final look after
 * it.
 */
#include <gtest/gtest.h>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerStackMaxDisplay.h"
#include "Scripts/Units/Player/UiStackMaxDisplay.h"
#include "Scripts/Units/Player/UiStackMaxDisplayRoot.h"
#include "Scripts/Units/Player/WeaponRadiusDisplay.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "tests/Scripts/Units/Player/HeroFlowFixture.h"

namespace Scripts::Units::Player {
namespace {

using Levels::Testing::kDt;

class StackMaxDisplayTest : public Testing::HeroFlowTest {
 protected:
  // The order matters: the display's object stays inactive while its fields are set, the container
  // is built and Construct() is called. Only then is it activated, so it never starts with its
  // references missing.
  StackMaxDisplayTest() {
    root = engine::CreateUIObject("Screen Canvas")->AddComponent<UiStackMaxDisplayRoot>();
    engine::GameObject* labelTemplate = engine::CreateUIObject("Stack Full");
    labelTemplate->SetActive(false);
    auto* label = labelTemplate->AddComponent<UiStackMaxDisplay>();
    auto* group = labelTemplate->AddComponent<engine::CanvasGroup>();
    EXPECT_TRUE(engine::SetFieldRef(*label, "_canvasGroup", group).Ok());
    engine::GameObject* object = nullptr;
    display = AddToHero<PlayerStackMaxDisplay>("Stack Max Display", object);
    EXPECT_TRUE(engine::SetFieldRef(*display, "_uiStackMaxDisplayTemplate", label).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*display, "_displayPoint", hero->transform()).Ok());
    Build();
    display->Construct(*container, *root);
    object->SetActive(true);
    Tick();
  }
  // Label() and Alpha() dereference Display(), so they may be used only once the display has made
  // its label. The test asserts that first.
  engine::GameObject* Label() const { return display->Display()->gameObject(); }
  float Alpha() const { return display->Display()->CanvasGroup()->alpha(); }

  UiStackMaxDisplayRoot* root = nullptr;
  PlayerStackMaxDisplay* display = nullptr;
};

TEST_F(StackMaxDisplayTest, TheLabelShowsWhileTheStackIsFullInIdleOnly) {
  ASSERT_NE(display->Display(), nullptr);
  EXPECT_EQ(display->Display()->transform()->parent(), root->transform());
  EXPECT_FALSE(Label()->activeSelf());

  hero->Inventory().TryPopulate(MakeItem("Log 1"), 0.5f);
  Tick(2);
  EXPECT_FALSE(Label()->activeSelf()) << "a free slot is left";
  hero->Inventory().TryPopulate(MakeItem("Log 2"), 0.5f);
  // The stack holds two items, one wide and two high, so the second one fills it. The label's
  // object turns active without a tick, and its alpha reaches 1 only after the ticks that follow.
  EXPECT_TRUE(Label()->activeSelf());
  Tick(2);
  EXPECT_EQ(Alpha(), 1);

  Idler::IdlerItem* taken = nullptr;
  ASSERT_TRUE(hero->Inventory().TryTakeAnyItem(taken));
  // Freeing a slot starts a fade, so the label must stay active until the fade ends; switching it
  // off at once would cut the fade short.
  Tick(1);
  EXPECT_TRUE(Label()->activeSelf()) << "fading out";
  Tick(1);
  EXPECT_FALSE(Label()->activeSelf());

  hero->Inventory().TryPopulate(taken, 0.5f);
  Tick(2);
  EXPECT_EQ(Alpha(), 1);
  EnterTowerDefence();
  Tick(2);
  EXPECT_FALSE(Label()->activeSelf()) << "tower defence hides it, full or not";
}

class WeaponRadiusDisplayTest : public Testing::HeroFlowTest {
 protected:
  WeaponRadiusDisplayTest() {
    engine::GameObject* object = nullptr;
    display = AddToHero<WeaponRadiusDisplay>("Radius Display", object);
    ring = engine::GameObject::Create("Ring", object->transform())->transform();
    EXPECT_TRUE(engine::SetFieldRef(*display, "_radiusTransform", ring).Ok());
    Build();
    container->Inject(*display);
    object->SetActive(true);
    Tick();
  }
  WeaponRadiusDisplay* display = nullptr;
  engine::Transform* ring = nullptr;
};

TEST_F(WeaponRadiusDisplayTest, TheRingShowsTheWeaponsReachDuringCombatOnly) {
  EXPECT_FALSE(ring->gameObject()->activeSelf());
  hero->WeaponAttack().ChangeWeapon(weaponTemplate);
  ASSERT_TRUE(hero->WeaponAttack().HasWeapon());
  EXPECT_FALSE(display->IsShown()) << "equipped while idle, as in the armory";
  EXPECT_FALSE(ring->gameObject()->activeSelf());

  EnterTowerDefence();
  Weapons::Weapon* weapon = hero->WeaponAttack().CurrentWeapon();
  ASSERT_NE(weapon, nullptr);
  // The radius is read from the weapon instead of written as a number, so the test holds whatever
  // the weapon template sets.
  const float radius = weapon->DetectionRadius().CurrentValue();
  EXPECT_TRUE(display->IsShown());
  EXPECT_TRUE(ring->gameObject()->activeSelf());
  Tick(2);
  EXPECT_FLOAT_EQ(ring->localScale().x, radius);

  weapon->DetectionRadius().RadiusModifiers().push_back(std::make_shared<Abilities::Modifiers::MultiplierModifier>(1.5f));
  // The modifier was added straight to the list, so the test announces the change itself. A radius
  // of 4, for example, would then show as a ring scale of 6.
  weapon->DetectionRadius().RaiseEvents();
  Tick(2);
  EXPECT_FLOAT_EQ(ring->localScale().x, 1.5f * radius);

  hero->WeaponAttack().DisposeWeapon();
  // IsShown() turns false as soon as the weapon is gone, while the ring itself is inactive and at
  // zero scale after the ticks.
  EXPECT_FALSE(display->IsShown());
  Tick(2);
  EXPECT_FALSE(ring->gameObject()->activeSelf());
  EXPECT_EQ(ring->localScale(), engine::Vector3::zero);
}

}  // namespace
}  // namespace Scripts::Units::Player
