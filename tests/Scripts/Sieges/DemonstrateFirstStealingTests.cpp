/*
 * Checks how the first theft is demonstrated: a raised theft event starts a camera shot at the
 * thief, and meanwhile the markers, the player's attack and the tutorial banner are held back. The
 * fixture wires the component by hand, Start builds the level flow and constructs the component,
 * and Steal raises the event it answers. A stored preference remembers that the theft was shown,
 * so it decides whether the component does anything at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Core.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Progression/EventsHolder.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/PrefsExt.h"
#include "Scripts/Sieges/DemonstrateFirstStealing.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Sieges {
namespace {

using Progression::GameProgression;
using Progression::PrefsExt;

// Frames of 0.25 s. The shot: a 1 s blend there, 1 s shown, then a 1 s wait for the blend back.
class DemonstrateFirstStealingTest : public Levels::Testing::LevelFlowTest {
 protected:
  DemonstrateFirstStealingTest() {
    banner = AddBanner(engine::CreateUIObject("Tutorial Banner"), "Build a warehouse");
    banner->Init();
    // The template lives in a hidden scene, outside the message root, so a child counted under the
    // root is a message made for the shot and not the template.
    engine::Scene* templates = world.CreateHiddenScene("Message Templates");
    engine::GameObject* templateObject = engine::CreateUIObject("Thief Message");
    templateObject->MoveToScene(templates);
    messageTemplate = AddBanner(templateObject, "A thief!");
    messageRoot = static_cast<engine::RectTransform*>(engine::CreateUIObject("Messages")->transform());
    cachedPoint = engine::GameObject::Create("Stealing Point")->transform();
    stealing = engine::GameObject::Create("First Stealing")->AddComponent<DemonstrateFirstStealing>();
    EXPECT_TRUE(engine::SetFieldRef(*stealing, "_demonstrationCachedPoint", cachedPoint).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*stealing, "_messageTemplate", messageTemplate).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*stealing, "_messageRoot", messageRoot).Ok());
    EXPECT_TRUE(engine::SetField(*stealing, "_cameraFollowOffset", R"({"x":0,"y":8,"z":-6})").Ok());
    thief = engine::GameObject::Create("Thief")->AddComponent<Units::EnemyUnit>();
    thief->transform()->SetPosition({5, 0, 7});
  }

  static UI::UiTutorialMessage* AddBanner(engine::GameObject* object, const std::string& text) {
    auto* title = engine::CreateUIObject("Title", object->transform())->AddComponent<engine::TextLabel>();
    title->SetText(text);
    auto* message = object->AddComponent<UI::UiTutorialMessage>();
    EXPECT_TRUE(engine::SetFieldRef(*message, "_title", title).Ok());
    return message;
  }

  // Fields and the stored preference have to be set before this call: a component that finds the
  // theft stored as shown is gone one frame later.
  void Start() {
    Build();
    hero->WeaponAttack().ChangeWeapon(weaponTemplate);
    stealing->Construct(*cameraService, *banner, *markers, *hero);
  }
  // The event is raised on the holder, not on the component, so it also shows whether a component
  // still listens after it was removed.
  void Steal() { Progression::EventsHolder::RaiseStealingPerformed(*thief); }
  bool AttackAllowed() const { return hero->WeaponAttack().CurrentWeapon()->IsAttackAllowed(); }
  int MessagesUnderRoot() const { return static_cast<int>(messageRoot->childCount()); }

  UI::UiTutorialMessage* banner = nullptr;
  UI::UiTutorialMessage* messageTemplate = nullptr;
  engine::RectTransform* messageRoot = nullptr;
  engine::Transform* cachedPoint = nullptr;
  DemonstrateFirstStealing* stealing = nullptr;
  Units::EnemyUnit* thief = nullptr;
};

TEST_F(DemonstrateFirstStealingTest, TheFirstTheftIsShownWithItsOwnMessageAndEverythingComesBack) {
  Start();
  // The banner gets a text and a colour of its own, so the checks at the end can tell that both
  // come back with it.
  banner->ShowMessage("Build a warehouse");
  banner->Title()->SetColor(engine::Color::yellow);
  Tick(2);
  Steal();

  // The preference is written while the event is raised, before a frame has passed, and does not
  // wait for the shot to finish.
  EXPECT_TRUE(PrefsExt::GetBool(GameProgression::FirstStealingDemonstratedKey, false));
  EXPECT_EQ(cachedPoint->position(), engine::Vector3(5, 0, 7));
  EXPECT_FALSE(markersRoot->gameObject()->activeSelf());
  Tick();
  ASSERT_NE(stealing->CurrentMessage(), nullptr);
  EXPECT_EQ(stealing->CurrentMessage()->transform()->parent(), messageRoot);
  EXPECT_TRUE(stealing->CurrentMessage()->IsActive());
  EXPECT_EQ(stealing->CurrentMessage()->GetMessage(), "A thief!");
  EXPECT_FALSE(banner->IsActive());
  EXPECT_FALSE(AttackAllowed());
  EXPECT_TRUE(cameraService->InDemonstration());
  EXPECT_EQ(cameraService->GetBlendTime(), 1);

  // With the frame above this makes 9 frames or 2.25 s, past the 1 s blend and the 1 s shown. Four
  // more reach 3.25 s, past the 1 s wait as well.
  Tick(8);
  EXPECT_FALSE(cameraService->InDemonstration());
  EXPECT_FALSE(markersRoot->gameObject()->activeSelf()) << "the markers wait for the blend back";
  Tick(4);
  EXPECT_TRUE(markersRoot->gameObject()->activeSelf());
  EXPECT_TRUE(AttackAllowed());
  EXPECT_TRUE(banner->IsActive());
  EXPECT_EQ(banner->GetMessage(), "Build a warehouse");
  EXPECT_EQ(banner->Title()->color(), engine::Color::yellow);
  Tick(2);
  EXPECT_EQ(stealing->CurrentMessage(), nullptr) << "the message is destroyed once hidden";
  EXPECT_EQ(MessagesUnderRoot(), 0);
}

TEST_F(DemonstrateFirstStealingTest, ASecondTheftDuringThePreparationShowsNothingMore) {
  // A delay of 0.5 s is two frames, so the first two thefts fall into the preparation, the third
  // comes at 0.75 s during the shot, and the fourth at 5.75 s when the shot has ended.
  EXPECT_TRUE(engine::SetField(*stealing, "_delay", "0.5").Ok());
  Start();
  Steal();
  Steal();
  Tick(3);
  Steal();
  Tick(20);
  Steal();
  Tick(20);
  EXPECT_EQ(cameraService->DemonstrationCount(), 0);
  EXPECT_EQ(MessagesUnderRoot(), 0);
  EXPECT_TRUE(markersRoot->gameObject()->activeSelf());
}

TEST_F(DemonstrateFirstStealingTest, TheBannerStaysHiddenWhenItWasHiddenBefore) {
  Start();
  Steal();
  // 16 frames are 4 s, past the whole 3 s shot, so a banner that was going to come back would be
  // visible by now.
  Tick(16);
  EXPECT_FALSE(banner->IsActive());
  EXPECT_TRUE(AttackAllowed());
}

TEST_F(DemonstrateFirstStealingTest, AShownTheftOrASwitchedOffComponentDemonstratesNothing) {
  // The order of the passes matters: the first calls Start, which builds the flow, and the second
  // reuses those services with a new component. The preference is set back to false there, so the
  // switched-off field is what has to stop the shot.
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "already shown" : "switched off");
    if (stored) {
      PrefsExt::SetBool(GameProgression::FirstStealingDemonstratedKey, true);
      Start();
    } else {
      PrefsExt::SetBool(GameProgression::FirstStealingDemonstratedKey, false);
      stealing = engine::GameObject::Create("First Stealing 2")->AddComponent<DemonstrateFirstStealing>();
      EXPECT_TRUE(engine::SetField(*stealing, "_isEnabled", "false").Ok());
      stealing->Construct(*cameraService, *banner, *markers, *hero);
    }
    // The component is destroyed within the next frame, which would leave the raw pointer
    // dangling; the handle can still be asked.
    engine::Ref<DemonstrateFirstStealing> handle(stealing);
    Tick();
    EXPECT_FALSE(handle.IsAlive()) << "the component removes itself";
    Steal();
    Tick(2);
    EXPECT_FALSE(cameraService->InDemonstration());
    EXPECT_TRUE(markersRoot->gameObject()->activeSelf());
  }
  EXPECT_FALSE(PrefsExt::GetBool(GameProgression::FirstStealingDemonstratedKey, false)) << "no theft was shown";
}

}  // namespace
}  // namespace Scripts::Sieges
