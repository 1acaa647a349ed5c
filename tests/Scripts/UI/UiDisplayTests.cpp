/*
 * Exercises small UI components inside an engine world: eased value displays, the enemy health
 * bar, resource labels, the tutorial banner and the pause overlay. The fixtures build objects by
 * hand, set serialized fields by name and advance time with Tick. The health bar and the pause
 * overlay are wired on an inactive object and switched on afterwards, so that Awake finds their
 * references. Two tests interrupt a fade-out with a new show, because a pending switch-off must
 * not act on something shown again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Core.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/Rendering/Sprite.h"
#include "Scripts/UI/UiApplicationPauseButton.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/UI/UiFillValueDisplay.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/UI/UiResourceCostDisplay.h"
#include "Scripts/UI/UiRewardDisplay.h"
#include "Scripts/UI/UiTextValueDisplay.h"
#include "Scripts/UI/UiTutorialMessage.h"

namespace Scripts::UI {
namespace {

// The fatal check sits in a void helper because ASSERT_ macros cannot be used in a constructor,
// and two fixtures wire their fields there. On failure it leaves just this helper, and the caller
// goes on.
template <class C>
void SetRef(C& component, const char* field, engine::Object* target) {
  ASSERT_TRUE(engine::SetFieldRef(component, field, target).Ok()) << field;
}
// The value is given as JSON text, such as false, 2 or an object with x, y and z.
template <class C>
void Set(C& component, const char* field, const std::string& json) {
  ASSERT_TRUE(engine::SetField(component, field, json).Ok()) << field << " = " << json;
}

class UiDisplayTest : public ::testing::Test {
 protected:
  // Runs equal frames one by one, so Tick(0.25f, 8) is 2 s in eight updates and not one long step.
  void Tick(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  // A component on an object made inactive, so that its fields are set before its Awake.
  template <class C>
  C* AddInactive(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::CreateUIObject(name, parent);
    object->SetActive(false);
    return object->AddComponent<C>();
  }
  template <class C>
  C* Add(const char* name, engine::Transform* parent = nullptr) {
    return engine::CreateUIObject(name, parent)->template AddComponent<C>();
  }

  engine::World world;
};

// ---- eased value displays ----

TEST_F(UiDisplayTest, EasedUpdatesWaitForTheLateStepWhileImmediateOnesShowAtOnce) {
  auto* bar = Add<UiFillValueDisplay>("Health");
  auto* fill = Add<engine::Image>("Fill", bar->transform());
  SetRef(*bar, "_fill", fill);
  bar->UpdateImmediate(50, 100);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);

  // The target is stored at once as the raw value 100, not as a ratio; the fill starts to move in
  // the next tick.
  bar->UpdateDisplay(100, 100);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f) << "untouched until the late step";
  EXPECT_FLOAT_EQ(bar->EndValue(), 100);
  Tick(0.02f);
  EXPECT_GT(fill->fillAmount(), 0.5f);

  // Easing is switched off while the last ease is still under way: the new value is taken
  // directly, 25 / 100 = 0.25, and the current value no longer lags behind.
  Set(*bar, "_lerpValue", "false");
  bar->UpdateDisplay(25, 100);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f) << "without easing an update shows at once";
  EXPECT_FLOAT_EQ(bar->CurrentValue(), 25);
}

TEST_F(UiDisplayTest, EasingClosesAFifthOfTheGapPerFrameAtRateFiveAndFiftyFramesASecond) {
  auto* display = Add<UiTextValueDisplay>("Value");
  auto* label = Add<engine::TextLabel>("Label", display->transform());
  SetRef(*display, "_text", label);
  display->UpdateImmediate(0, 100);
  EXPECT_EQ(label->text(), "0");

  display->UpdateDisplay(100, 100);
  // Each frame closes a tenth of the remaining gap, 5 * 0.02 = 0.1: 0 + 0.1 * 100 = 10, then 10 +
  // 0.1 * 90 = 19.
  Tick(0.02f);
  EXPECT_NEAR(display->CurrentValue(), 10, 1e-4);
  Tick(0.02f);
  EXPECT_NEAR(display->CurrentValue(), 19, 1e-4);
  // The label follows the eased value, not the target.
  EXPECT_EQ(label->text(), UiTextValueDisplay::FormatValue(display->CurrentValue()));
}

TEST_F(UiDisplayTest, TextValuesUseThePointAndTheShortestDigits) {
  // 0.1f has no exact binary form, so the shortest digits that name the float are expected; a
  // seven-digit number comes without exponent or grouping.
  const std::vector<std::pair<float, const char*>> cases{
      {0, "0"}, {10, "10"}, {12.5f, "12.5"}, {0.1f, "0.1"}, {-3.25f, "-3.25"}, {1234567, "1234567"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UiTextValueDisplay::FormatValue(value), text) << value;
}

// ---- the enemy's floating bar ----

class UiEnemyHealthDisplayTest : public UiDisplayTest {
 protected:
  UiEnemyHealthDisplayTest() {
    bar = AddInactive<UiEnemyHealthDisplay>("Health Bar");
    group = Add<engine::CanvasGroup>("Canvas", bar->transform());
    // The resting height, set before the bar is first switched on. A show rises to it from height
    // 1, and a hide ends at height 1 again.
    group->transform()->SetLocalPosition({0, 2, 0});
    fill = Add<engine::Image>("Fill", group->transform());
    SetRef(*bar, "_canvasGroup", group);
    SetRef(*bar, "_healthFill", fill);
    Set(*bar, "_canvasPositionOnShow", R"({"x":0,"y":1,"z":0})");
    // The enemy's template keeps it off; Awake runs once when it is first switched on.
    bar->gameObject()->SetActive(true);
    bar->gameObject()->SetActive(false);
  }
  // The object's switch; IsShown turns false earlier, when the fade-out begins.
  bool Visible() const { return bar->gameObject()->activeSelf(); }

  UiEnemyHealthDisplay* bar = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* fill = nullptr;
};

TEST_F(UiEnemyHealthDisplayTest, TheSetupBeforeCanShowStaysHidden) {
  // Setting a value directly fills the bar without showing it, and allowing it to show does not
  // make up for that later, even over 2 s.
  bar->UpdateImmediate(100, 100);
  EXPECT_FALSE(Visible());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  bar->SetCanShow(true);
  Tick(0.25f, 8);
  EXPECT_FALSE(Visible());
}

TEST_F(UiEnemyHealthDisplayTest, HitsHalfASecondApartShowTheBarOnceAndItHidesASecondAfterTheLast) {
  bar->UpdateImmediate(100, 100);
  bar->SetCanShow(true);

  // The first hit switches the bar on in the same call, but transparent and at the lower position;
  // 0.5 s later it is opaque and at rest.
  bar->UpdateDisplay(80, 100);
  EXPECT_TRUE(Visible());
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(group->transform()->localPosition(), engine::Vector3(0, 1, 0));
  Tick(0.25f, 2);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_EQ(group->transform()->localPosition(), engine::Vector3(0, 2, 0));

  // Further hits keep it up without fading in again.
  for (float health : {60.0f, 40.0f}) {
    // Each hit restarts the one-second wait. With hits at 0, 0.5 and 1 s the bar is still up at
    // 1.75 s, starts to fade by 2 s and is off by 2.5 s.
    bar->UpdateDisplay(health, 100);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << health;
    Tick(0.25f, 2);
    EXPECT_TRUE(Visible());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
  }
  // 0.5 s after the third hit now; it hides at 1 s and is off once the 0.5 s fade ends.
  Tick(0.25f);
  EXPECT_TRUE(bar->IsShown());
  Tick(0.25f);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_TRUE(Visible()) << "fading out";
  Tick(0.25f, 2);
  EXPECT_FALSE(Visible());
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(group->transform()->localPosition(), engine::Vector3(0, 1, 0));

}

TEST_F(UiEnemyHealthDisplayTest, AHitDuringTheFadeOutBringsTheBarBack) {
  bar->UpdateImmediate(100, 100);
  bar->SetCanShow(true);
  bar->UpdateDisplay(90, 100);
  // One second after the hit the fade-out has begun: no longer shown, but the object is still on.
  Tick(0.25f, 4);
  ASSERT_FALSE(bar->IsShown());
  ASSERT_TRUE(Visible());

  bar->UpdateDisplay(80, 100);
  EXPECT_TRUE(bar->IsShown());
  // 0.75 s outlasts the old 0.5 s fade-out and ends before the one-second wait of the new hit
  // does.
  Tick(0.25f, 3);
  EXPECT_TRUE(Visible()) << "the fade-out's switch-off was dropped";
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

// ---- resource labels ----

TEST_F(UiDisplayTest, RewardsReadPlusTheAmountAndCostsTheBareAmount) {
  auto* reward = Add<UiRewardDisplay>("Reward");
  auto* rewardLabel = reward->gameObject()->AddComponent<engine::TextLabel>();
  SetRef(*reward, "_valueDisplay", rewardLabel);
  auto* cost = Add<UiResourceCostDisplay>("Cost");
  auto* costLabel = cost->gameObject()->AddComponent<engine::TextLabel>();
  SetRef(*cost, "_valueDisplay", costLabel);
  // Number 2 stands for Gold, as the check below reads back.
  Set(*cost, "_resourceType", "2");

  reward->SetDisplay(25);
  cost->SetDisplay(25);
  EXPECT_EQ(rewardLabel->text(), "+25");
  EXPECT_EQ(costLabel->text(), "25");
  EXPECT_EQ(cost->ResourceType(), Money::ResourceType::Gold);

  reward->Dispose();
  EXPECT_EQ(reward->Value(), 0);
  EXPECT_EQ(rewardLabel->text(), "+25") << "disposing leaves the text";

  cost->SetTextColor(engine::Color::red);
  EXPECT_EQ(costLabel->color(), engine::Color::red);
}

TEST_F(UiDisplayTest, EachResourceTypeHasItsHudCounterAndOthersAreRefused) {
  auto* money = Add<UiPlayerResourceDisplay>("Crystals");
  auto* wood = Add<UiPlayerResourceDisplay>("Wood");
  auto* rock = Add<UiPlayerResourceDisplay>("Gold");
  auto* iron = Add<UiPlayerResourceDisplay>("Berries");
  // The counters are told apart by position alone: crystals, wood, gold, berries. Swapping two
  // arguments would still compile and put amounts in the wrong place.
  const UiPlayerResources resources(money, wood, rock, iron);
  EXPECT_EQ(resources.GetDisplay(Money::ResourceType::Crystals), money);
  EXPECT_EQ(resources.GetDisplay(Money::ResourceType::Wood), wood);
  EXPECT_EQ(resources.GetDisplay(Money::ResourceType::Gold), rock);
  EXPECT_EQ(resources.GetDisplay(Money::ResourceType::Berries), iron);
  // Neither -1 nor 4 is one of the four types, so the lookup throws, and the message has to name
  // both the argument and the value.
  for (int value : {-1, 4}) {
    try {
      resources.GetDisplay(static_cast<Money::ResourceType>(value));
      ADD_FAILURE() << value << " was accepted";
    } catch (const engine::ArgumentOutOfRangeException& error) {
      EXPECT_NE(std::string(error.what()).find("resourceType"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(std::to_string(value)), std::string::npos) << error.what();
    }
  }
}

// ---- the tutorial banner ----

class UiTutorialMessageTest : public UiDisplayTest {
 protected:
  UiTutorialMessage* MakeBanner(const char* name) {
    auto* banner = Add<UiTutorialMessage>(name);
    SetRef(*banner, "_title", Add<engine::TextLabel>("Title", banner->transform()));
    // Set before Construct, so that 2 counts as the regular size; the scale-in, the pulse and the
    // pop are then measured against 2 and not 1.
    banner->transform()->SetLocalScale({2, 2, 2});
    banner->Construct();
    return banner;
  }
  static float Scale(const UiTutorialMessage* banner) { return banner->transform()->localScale().x; }
  static constexpr float kDt = 0.05f;
};

TEST_F(UiTutorialMessageTest, ShowsByScalingInThenPulsesAboutItsRegularScale) {
  UiTutorialMessage* banner = MakeBanner("Banner");
  EXPECT_FALSE(banner->gameObject()->activeSelf());
  banner->ShowMessage("");
  EXPECT_FALSE(banner->IsActive()) << "an empty text shows nothing";

  banner->ShowMessage("Chop the tree");
  EXPECT_TRUE(banner->IsActive());
  EXPECT_TRUE(banner->gameObject()->activeSelf());
  EXPECT_EQ(banner->GetMessage(), "Chop the tree");
  EXPECT_FLOAT_EQ(Scale(banner), 0);
  Tick(kDt, 8);
  EXPECT_NEAR(Scale(banner), 2, 0.01) << "scaled in over 0.4 s";
  // Both start outside the expected range, so the first frame replaces them. Over 60 frames, 3 s,
  // the pulse rises 3 percent above the regular scale, to 2.06, and does not dip below 2.
  float low = 10, high = 0;
  for (int i = 0; i < 60; ++i) {
    Tick(kDt);
    low = std::min(low, Scale(banner));
    high = std::max(high, Scale(banner));
  }
  EXPECT_GE(low, 2 - 1e-4);
  EXPECT_NEAR(high, 2 * 1.03f, 1e-3);
}

TEST_F(UiTutorialMessageTest, TheSameTextAgainNeitherPopsNorRestartsThePulseAndANewOnePops) {
  UiTutorialMessage* banner = MakeBanner("Banner");
  // Gets the first text but not the repeat, so a restarted pulse in the other banner would show as
  // a difference in some frame.
  UiTutorialMessage* control = MakeBanner("Control");
  banner->ShowMessage("Build a tower");
  control->ShowMessage("Build a tower");
  // 13 frames of 0.05 s are 0.65 s, past the 0.4 s scale-in and into the pulse.
  Tick(kDt, 13);

  banner->ShowMessage("Build a tower");
  for (int i = 0; i < 10; ++i) {
    Tick(kDt);
    ASSERT_FLOAT_EQ(Scale(banner), Scale(control)) << "frame " << i;
  }

  banner->ShowMessage("Defend it");
  EXPECT_EQ(banner->GetMessage(), "Defend it");
  Tick(kDt);
  EXPECT_GT(Scale(banner), 2 * 1.03f) << "pops beyond the pulse";
}

TEST_F(UiTutorialMessageTest, HidingSwitchesOffOrHandsTheBannerToTheCallback) {
  UiTutorialMessage* banner = MakeBanner("Banner");
  UiTutorialMessage* copy = MakeBanner("Copy");
  banner->HideMessage();
  EXPECT_FALSE(banner->IsActive());

  banner->ShowMessage("One");
  copy->ShowMessage("Two");
  Tick(kDt, 10);
  int hidden = 0;
  // Without a callback the banner switches itself off after scaling down. With one, the callback
  // takes the place of the switch-off, and the object stays on at scale 0.
  banner->HideMessage();
  copy->HideMessage([&] { ++hidden; });
  EXPECT_FALSE(banner->IsActive());
  // After 5 frames, 0.25 s, the scale-down still runs; after 7, 0.35 s, it is over.
  Tick(kDt, 5);
  EXPECT_TRUE(banner->gameObject()->activeSelf());
  EXPECT_EQ(hidden, 0);
  Tick(kDt, 2);
  EXPECT_FALSE(banner->gameObject()->activeSelf());
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(copy->gameObject()->activeSelf()) << "the caller disposes of it";
  EXPECT_FLOAT_EQ(Scale(copy), 0);
}

// ---- the pause overlay ----

class UiApplicationPauseButtonTest : public UiDisplayTest {
 protected:
  UiApplicationPauseButtonTest() {
    overlay = AddInactive<UiApplicationPauseButton>("Pause Overlay");
    engine::Transform* root = overlay->transform();
    pauseButton = Add<engine::Button>("Pause", root);
    buttonImage = pauseButton->gameObject()->AddComponent<engine::Image>();
    continueButton = Add<engine::Button>("Continue", root);
    continueGroup = continueButton->gameObject()->AddComponent<engine::CanvasGroup>();
    title = Add<engine::TextLabel>("Paused", root);
    // The hidden size of the title, to which continuing brings it back.
    title->transform()->SetLocalScale(engine::Vector3::zero);
    blockLayer = Add<engine::Image>("Block Layer", root);
    defaultSprite = world.Service<engine::AssetDatabase>().Add("pause", std::make_unique<engine::Sprite>()).Get();
    pausedSprite = world.Service<engine::AssetDatabase>().Add("paused", std::make_unique<engine::Sprite>()).Get();
    // Only the paused sprite is wired as a field, so the sprite to restore on continuing has to be
    // found on the image itself.
    buttonImage->SetSprite(defaultSprite);
    SetRef(*overlay, "_pauseButton", pauseButton);
    SetRef(*overlay, "_continueButton", continueButton);
    SetRef(*overlay, "_continueButtonCanvasGroup", continueGroup);
    SetRef(*overlay, "_buttonImage", buttonImage);
    SetRef(*overlay, "_pauseTitle", title);
    SetRef(*overlay, "_blockLayer", blockLayer);
    SetRef(*overlay, "_pausedSprite", pausedSprite);
    overlay->gameObject()->SetActive(true);
  }
  // The time scale is global, and a test that ends paused leaves it at 0, which would freeze
  // scaled time in the tests after it.
  ~UiApplicationPauseButtonTest() override { engine::Time::SetTimeScale(1); }

  UiApplicationPauseButton* overlay = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::Image* buttonImage = nullptr;
  engine::Button* continueButton = nullptr;
  engine::CanvasGroup* continueGroup = nullptr;
  engine::TextLabel* title = nullptr;
  engine::Image* blockLayer = nullptr;
  engine::Sprite* defaultSprite = nullptr;
  engine::Sprite* pausedSprite = nullptr;
};

TEST_F(UiApplicationPauseButtonTest, PausingFreezesTimeWhileItsOwnFadesRunAndContinuingUndoesIt) {
  EXPECT_FLOAT_EQ(continueGroup->alpha(), 0);
  EXPECT_FALSE(blockLayer->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(blockLayer->color().a, 0);

  ASSERT_TRUE(pauseButton->Press());
  EXPECT_TRUE(overlay->IsPaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(pauseButton->gameObject()->activeSelf());
  EXPECT_EQ(buttonImage->sprite(), pausedSprite);
  EXPECT_TRUE(blockLayer->gameObject()->activeSelf());
  EXPECT_TRUE(blockLayer->raycastTarget());
  Tick(0.25f, 2);
  EXPECT_FLOAT_EQ(blockLayer->color().a, 1) << "unscaled fades move at time scale 0";
  EXPECT_FLOAT_EQ(continueGroup->alpha(), 1);
  EXPECT_EQ(title->transform()->localScale(), engine::Vector3::one);

  ASSERT_TRUE(continueButton->Press());
  EXPECT_FALSE(overlay->IsPaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(pauseButton->gameObject()->activeSelf());
  EXPECT_EQ(buttonImage->sprite(), defaultSprite);
  // Changed before the fade-out ends: the layer stops catching clicks and the continue button is
  // disabled, while both objects stay on until the fade is over.
  EXPECT_FALSE(blockLayer->raycastTarget());
  EXPECT_FALSE(continueButton->enabled());
  Tick(0.25f, 2);
  EXPECT_FALSE(blockLayer->gameObject()->activeSelf());
  EXPECT_FALSE(continueButton->gameObject()->activeSelf());
  EXPECT_EQ(title->transform()->localScale(), engine::Vector3::zero);
}

TEST_F(UiApplicationPauseButtonTest, TheKeyTPausesOnlyARunningGame) {
  // Time was stopped by something other than the overlay, so it must not claim the pause;
  // continuing would otherwise set the scale back to 1.
  engine::Time::SetTimeScale(0);
  engine::Input::state().PressKey(engine::KeyCode::T);
  Tick(0.25f);
  EXPECT_FALSE(overlay->IsPaused()) << "time already stands still";
  EXPECT_FALSE(blockLayer->gameObject()->activeSelf());

  engine::Time::SetTimeScale(1);
  // The release and one frame come in between, so the next press counts as a new one.
  engine::Input::state().ReleaseKey(engine::KeyCode::T);
  Tick(0.25f);
  engine::Input::state().PressKey(engine::KeyCode::T);
  Tick(0.25f);
  EXPECT_TRUE(overlay->IsPaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(UiApplicationPauseButtonTest, PausingAgainDuringTheFadeOutKeepsTheOverlayUp) {
  overlay->Pause();
  Tick(0.25f, 2);
  overlay->Unpause();
  // The fade-out is cut short after 0.25 s, before its switch-off. The 1 s after the second pause
  // outlasts it, so a leftover switch-off would show as a missing layer or button.
  Tick(0.25f);
  overlay->Pause();
  Tick(0.25f, 4);
  EXPECT_TRUE(blockLayer->gameObject()->activeSelf());
  EXPECT_TRUE(continueButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(blockLayer->color().a, 1);
  EXPECT_FLOAT_EQ(continueGroup->alpha(), 1);
}

TEST_F(UiApplicationPauseButtonTest, ADisabledOverlayIgnoresItsButtons) {
  overlay->SetEnabled(false);
  // The button itself still works and reports the press; it is the overlay that does not react.
  EXPECT_TRUE(pauseButton->Press());
  EXPECT_FALSE(overlay->IsPaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace Scripts::UI
