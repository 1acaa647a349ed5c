/*
 * Checks three things that show the hero's condition to the player: an arrow towards a goal, a bar
 * for the running reload and the speed of the reload clip. Each test hangs a component under the
 * hero while its object is inactive, wires the fields, switches it on and steps the world in 0.02
 * s frames. The inputs are a target, weapon events raised by hand or a new cool-down length; the
 * results are read from transforms, UI values and the animator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerReloadingBar.h"
#include "Scripts/Units/Player/ReloadingAnimationSpeed.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/WeaponView.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"

namespace Scripts::Units::Player {
namespace {

class HeroIndicatorTest : public Testing::HeroFixture {
 protected:
  // The parameter goes on the controller before MakeHero hands that controller to the animator, so
  // the animator knows it from the start.
  HeroIndicatorTest() {
    heroController->AddParameter({"ReloadingSpeed", engine::AnimatorControllerParameterType::Float, 1, 0, false});
    MakeHero();
  }
  // Returns the component on a still inactive object, so the caller can set the remaining
  // references before SetActive(true) lets it start. The object comes back through the reference
  // parameter because the tests switch it on and may watch its active flag.
  template <class T>
  T* AddIndicator(const char* name, engine::GameObject*& object) {
    object = engine::GameObject::Create(name, hero->transform());
    object->SetActive(false);
    T* indicator = object->AddComponent<T>();
    EXPECT_TRUE(engine::SetFieldRef(*indicator, "_playerUnit", hero).Ok());
    return indicator;
  }
};

TEST_F(HeroIndicatorTest, TheQuestArrowShowsAwayFromItsTargetAndPointsAtItOnTheGround) {
  engine::GameObject* object = nullptr;
  auto* marker = AddIndicator<PlayerMarker>("Quest Arrow", object);
  engine::Transform* arrow = engine::GameObject::Create("Arrow", object->transform())->transform();
  // A scale other than 1 shows that the arrow grows back to the size it was given: it is zeroed on
  // activation and must end at 2 again.
  arrow->SetLocalScale({2, 2, 2});
  ASSERT_TRUE(engine::SetFieldRef(*marker, "_markerTransform", arrow).Ok());
  object->SetActive(true);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_EQ(arrow->localScale(), engine::Vector3::zero);

  engine::Transform* goal = engine::GameObject::Create("Goal")->transform();
  goal->SetPosition({0, 0, 1});
  marker->SetTarget(goal);
  Frames(5);
  EXPECT_FALSE(marker->IsEnabled()) << "1 m away is near enough";
  EXPECT_FALSE(arrow->gameObject()->activeSelf());

  goal->SetPosition({2, 0, 0});
  Frames(1);
  EXPECT_TRUE(marker->IsEnabled());
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  const engine::Vector3 forward = arrow->forward();
  EXPECT_NEAR(forward.x, 1, 1e-4f);
  EXPECT_NEAR(forward.y, 0, 1e-4f) << "turned on the ground plane only";
  // One frame has passed since the arrow appeared, so these 20 bring it to 0.42 s, just past the
  // 0.4 s of the scaling.
  Frames(20);
  EXPECT_NEAR(arrow->localScale().x, 2, 1e-4f) << "scaled in within 0.4 s";

  marker->UnsetTarget();
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_TRUE(arrow->gameObject()->activeSelf()) << "it shrinks first";
  Frames(21);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(HeroIndicatorTest, TheReloadBarFillsOverTheReloadAndFadesOutWhenItCompletes) {
  engine::GameObject* object = nullptr;
  auto* bar = AddIndicator<PlayerReloadingBar>("Reload Bar", object);
  engine::GameObject* canvas = engine::CreateUIObject("Canvas", object->transform());
  canvas->transform()->SetLocalPosition({0, 2, 0});
  auto* group = canvas->AddComponent<engine::CanvasGroup>();
  auto* fill = engine::CreateUIObject("Fill", canvas->transform())->AddComponent<engine::Image>();
  auto* icon = engine::CreateUIObject("Icon", canvas->transform())->AddComponent<engine::Image>();
  ASSERT_TRUE(engine::SetFieldRef(*bar, "_canvasGroup", group).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*bar, "_fill", fill).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*bar, "_icon", icon).Ok());
  object->SetActive(true);
  // The bar hides by switching off its own object, so the ReloadingStarted event of a weapon given
  // later must reach it while it is inactive.
  Frames(1);
  EXPECT_FALSE(object->activeSelf());

  Weapons::Weapon* weapon = GiveWeapon();
  // The cool-down is 2 s and the events are invoked by hand, so the fill can be timed: 50 frames
  // are 1 s, half of the reload, and one frame either way moves the fill by 0.01, inside the
  // tolerance of 0.02.
  weapon->ReloadingCooldown().Setup(2, 2);
  weapon->ReloadingStarted.Invoke();
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(group->alpha(), 0);
  Frames(50);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_EQ(canvas->transform()->localPosition(), (engine::Vector3{0, 2, 0}));

  weapon->ReloadingStarted.Invoke();  // a second reload while shown: only the fill restarts
  EXPECT_EQ(group->alpha(), 1);
  Frames(1);
  EXPECT_LT(fill->fillAmount(), 0.05f);
  // With the frame before, 101 frames or 2.02 s have passed since the restart, so the fill has
  // reached its end and stays at exactly 1.
  Frames(100);
  EXPECT_EQ(fill->fillAmount(), 1);

  weapon->ReloadingCompleted.Invoke();
  EXPECT_FALSE(bar->IsShown());
  Frames(10);
  EXPECT_TRUE(object->activeSelf()) << "still fading out";
  Frames(16);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(group->alpha(), 0);
}

TEST_F(HeroIndicatorTest, TheReloadClipSpeedsUpWithAShorterReloadUpToTwice) {
  engine::GameObject* object = nullptr;
  AddIndicator<ReloadingAnimationSpeed>("Reload Speed", object);
  object->SetActive(true);
  Frames(1);
  Weapons::Weapon* weapon = GiveWeapon();
  // The level's 2 s is the base the clip speed is measured against: 2 / reload, capped at 2. A
  // reload of 0.8 s would give 2.5 and is held at 2, while 4 s gives 0.5.
  SetField(*weapon->Levels()[0].Get(), "_reloadingDuration", "2");

  struct Case {
    float reload;
    float speed;
  };
  // Neighbouring rows expect different speeds, so a value left over from the row before is caught.
  // No frame runs between Setup and the read: the new length has to reach the animator at once.
  for (const Case& c : {Case{0.8f, 2}, Case{4, 0.5f}, Case{1, 2}, Case{2, 1}}) {
    weapon->ReloadingCooldown().Setup(c.reload, c.reload);
    EXPECT_FLOAT_EQ(animator->GetFloat("ReloadingSpeed"), c.speed) << "reload " << c.reload;
  }
  hero->WeaponAttack().DisposeWeapon();
  EXPECT_FLOAT_EQ(animator->GetFloat("ReloadingSpeed"), 1);
}

}  // namespace
}  // namespace Scripts::Units::Player
