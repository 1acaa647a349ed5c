/*
 * These tests drive the result windows, a HUD counter and the temporary-upgrade choice through a
 * level scene, frame by frame. The fixture adds a choice window and a preset of recording upgrades
 * to the level flow fixture, builds the scope and injects the window. Tests then fill the hero's
 * experience, tick through the opening delay and press buttons. Each upgrade applied writes a line
 * into the shared picks list, which shows both that it ran and what state the game was in. Time
 * scale and input blocking are checked along the way, because an open choice freezes the one and
 * blocks the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Debug.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"
#include "Scripts/UI/UiTemporaryUpgradeButton.h"
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Upgrades/PlayerUpgrade.h"
#include "Scripts/Upgrades/PlayerUpgradesPreset.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::UI {
namespace {

using Core::Services::InputService::Interfaces::InputBlocker;
using Levels::Testing::kDt;
using Money::ResourceType;
using TowerDefence::Triggers::Data::ResourceData;

// Notes each pick with what the game looked like when it was applied.
class RecordingUpgrade : public ::Scripts::Upgrades::PlayerUpgrade {
 public:
  // The values are read at the moment of the call, so the recorded line proves what had already
  // happened before the upgrade was applied. Both numbers are cut to whole ones, which keeps the
  // text easy to compare.
  void UpgradePlayer(Units::Player::PlayerUnit& player) override {
    picks->push_back(Title() + " at experience " + std::to_string(static_cast<int>(player.Experience().CurrentValue())) +
                     ", time scale " + std::to_string(static_cast<int>(engine::Time::timeScale())));
  }
  // Points at the fixture's list and is not owned; it must be set before the upgrade can be
  // picked, since UpgradePlayer uses it unchecked.
  std::vector<std::string>* picks = nullptr;
};

class UiWindowTest : public Levels::Testing::LevelFlowTest {
 protected:
  // Time scale is static and outlives a test's world. A test may end with the choice still open
  // and the scale at 0, which would freeze the tests after it.
  ~UiWindowTest() override { engine::Time::SetTimeScale(1); }

  // Button and offer counts are separate so that a test can make the preset longer or shorter than
  // the row of buttons.
  void MakeUpgradesWindow(int buttons, int offers) {
    auto& assets = world.Service<engine::AssetDatabase>();
    auto* preset = assets.Add("upgrades", std::make_unique<::Scripts::Upgrades::PlayerUpgradesPreset>()).Get();
    std::vector<engine::Object*> upgrades;
    for (int i = 0; i < offers; ++i) {
      auto* upgrade = assets.Add("upgrade" + std::to_string(i), std::make_unique<RecordingUpgrade>()).Get();
      // The field is set from JSON text, so a string value carries its own quotes inside the C++
      // literal.
      EXPECT_TRUE(engine::SetField(*upgrade, "_title", "\"Upgrade " + std::to_string(i) + "\"").Ok());
      EXPECT_TRUE(engine::SetField(*upgrade, "_description", "\"Does " + std::to_string(i) + "\"").Ok());
      upgrade->picks = &picks;
      upgrades.push_back(upgrade);
    }
    EXPECT_TRUE(engine::SetFieldRefs(*preset, "_playerUpgrades", upgrades).Ok());
    // The levels share one preset here, so the choice offers the same upgrades whichever level is
    // played, until a test gives a level its own.
    for (Levels::LevelConfig* level : levels) EXPECT_TRUE(engine::SetFieldRef(*level, "_playerUpgradesPreset", preset).Ok());

    engine::GameObject* windowObject = engine::CreateUIObject("Temporary Upgrades");
    std::vector<engine::Object*> buttonRefs;
    for (int i = 0; i < buttons; ++i) {
      engine::GameObject* object = engine::CreateUIObject("Offer " + std::to_string(i), windowObject->transform());
      auto* offer = object->AddComponent<UiTemporaryUpgradeButton>();
      auto* button = object->AddComponent<engine::Button>();
      auto* icon = object->AddComponent<engine::Image>();
      auto* title = engine::CreateUIObject("Title", object->transform())->AddComponent<engine::TextLabel>();
      auto* description = engine::CreateUIObject("Description", object->transform())->AddComponent<engine::TextLabel>();
      EXPECT_TRUE(engine::SetFieldRef(*offer, "_button", button).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*offer, "_icon", icon).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*offer, "_title", title).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*offer, "_description", description).Ok());
      buttonRefs.push_back(offer);
    }
    upgradesWindow = windowObject->AddComponent<UiTemporaryUpgradesWindow>();
    EXPECT_TRUE(engine::SetFieldRefs(*upgradesWindow, "_uiUpgradeButtons", buttonRefs).Ok());
    // Starts hidden, so WindowShown turns true only once the window has opened itself.
    windowObject->SetActive(false);
  }
  // The fixture's scope with the window injected as the game scope injects it.
  void BuildWithWindow(int buttons = 2, int offers = 3) {
    // The preset must be on the levels and the window must exist before the scope is built; the
    // injection comes last because it needs both the container and the window.
    MakeUpgradesWindow(buttons, offers);
    Build();
    container->Inject(*upgradesWindow);
  }
  bool WindowShown() const { return upgradesWindow->gameObject()->activeSelf(); }
  // The hero's experience bar fills: the game scope asks the window to open.
  void FillExperience() {
    // Calls Open directly after filling the bar, so a test chooses the exact frame of the request.
    // Open may still refuse it, and the experience stays full in that case unless something else
    // resets it.
    hero->Experience().SetCurrentValue(hero->Experience().MaxValue());
    upgradesWindow->Open();
  }

  UiTemporaryUpgradesWindow* upgradesWindow = nullptr;
  std::vector<std::string> picks;
};

// ---- the result windows ----

TEST_F(UiWindowTest, AClickDuringTheScaleInDoesNothingAndALaterOneClaimsClosesAndCallsBackInThatOrder) {
  Build();
  std::vector<std::string> calls;
  // Two rows of the same type check the summing: 10 + 30 must show as 40 on the single crystal
  // display.
  waveWindow->SetupRewards({ResourceData(ResourceType::Crystals, 10), ResourceData(ResourceType::Crystals, 30)});
  // The callback reads the wallet and the input state when it runs, so one string proves the
  // order: the 40 crystals are paid and input is unblocked before it is called.
  waveWindow->ShowMessage("Wave Completed", "Next", [&] {
    calls.push_back("callback with " + std::to_string(hero->Resources().Crystals().Value()) + " crystals, input " +
                    (input->IsBlocked(InputBlocker::MessageWindow) ? "off" : "on"));
  });
  EXPECT_TRUE(Shown(waveWindow));
  EXPECT_TRUE(input->IsBlocked(InputBlocker::MessageWindow));
  EXPECT_EQ(waveWindow->MessageTitle()->text(), "Wave Completed");
  EXPECT_EQ(waveWindow->ButtonTitle()->text(), "Next");
  EXPECT_EQ(waveWindow->RewardDisplays().front()->Value(), 40) << "rows of one type add up";

  EXPECT_FALSE(waveWindow->Button()->Press()) << "locked while scaling in";
  // The scale-in takes two frames: the press is refused at frame 0 and at frame 1 and accepted
  // after frame 2.
  Tick(1);
  EXPECT_FALSE(waveWindow->Button()->Press());
  EXPECT_TRUE(calls.empty());
  Tick(1);
  ASSERT_TRUE(waveWindow->Button()->Press());
  EXPECT_EQ(calls, (std::vector<std::string>{"callback with 40 crystals, input on"}));
  // The button locks and the reward display clears at the press itself, while the window needs two
  // more frames to hide; a second press in between finds nothing to claim.
  EXPECT_FALSE(waveWindow->Button()->interactable());
  EXPECT_EQ(waveWindow->RewardDisplays().front()->Value(), 0);
  Tick(2);
  EXPECT_FALSE(Shown(waveWindow));

  // The next show's callback replaces this one.
  waveWindow->SetupRewards({});
  waveWindow->ShowMessage("Again", "Go", [&] { calls.push_back("second"); });
  PressWhenReady(waveWindow);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls.back(), "second");
  EXPECT_EQ(hero->Resources().Crystals().Value(), 40) << "an empty reward pays nothing";
}

TEST_F(UiWindowTest, ALoseWindowShowsZeroForUnlockedResourcesOnlyAndPaysNothing) {
  engine::GameObject* woodObject = engine::CreateUIObject("Wood", loseWindow->transform());
  auto* wood = woodObject->AddComponent<UiRewardDisplay>();
  // The resource type is written as its enum number; 1 is wood, as the wallet check at the end of
  // this test relies on.
  EXPECT_TRUE(engine::SetField(*wood, "_resourceType", "1").Ok());
  EXPECT_TRUE(engine::SetFieldRef(*wood, "_valueDisplay", woodObject->AddComponent<engine::TextLabel>()).Ok());
  UiRewardDisplay* crystals = loseWindow->RewardDisplays().front();
  // Replaces the window's list with both rows, keeping the fixture's crystal row first.
  EXPECT_TRUE(engine::SetFieldRefs(*loseWindow, "_uiRewardDisplays", {crystals, wood}).Ok());
  Build();
  // A leftover 7 makes the later zero meaningful: SetupLoseRewards must clear the value even of a
  // row it hides.
  wood->SetDisplay(7);
  // Starting from 5 crystals shows that losing neither pays nor takes; an empty wallet could not
  // show a loss.
  hero->Resources().Crystals().Add(5);

  loseWindow->SetupLoseRewards();
  EXPECT_TRUE(crystals->gameObject()->activeSelf());
  EXPECT_EQ(crystals->ValueDisplay()->text(), "+0");
  EXPECT_FALSE(woodObject->activeSelf()) << "no building holds wood yet";
  EXPECT_EQ(wood->Value(), 0);

  // A null callback is allowed here: the press must still go through with nothing to call.
  loseWindow->ShowMessage("Level Failed", "Retry", nullptr);
  PressWhenReady(loseWindow);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 5);
  EXPECT_EQ(hero->Resources().GetWallet(ResourceType::Wood).Value(), 0);
}

// ---- the HUD counters ----

TEST_F(UiWindowTest, ACounterFollowsItsWalletAndBlinksRedBackToItsColour) {
  Build();
  hero->Resources().Crystals().Add(12);
  auto* counter = engine::CreateUIObject("Crystals")->AddComponent<UiPlayerResourceDisplay>();
  auto* label = engine::CreateUIObject("Value", counter->transform())->AddComponent<engine::TextLabel>();
  // A colour other than white or red, so a blink that ended on a fixed default would fail the
  // comparison.
  const engine::Color gold(1, 0.8f, 0, 1);
  label->SetColor(gold);
  EXPECT_TRUE(engine::SetFieldRef(*counter, "_valueDisplay", label).Ok());
  counter->Construct(*hero);
  EXPECT_EQ(label->text(), "12");

  counter->Blink();
  EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 1));
  // One frame in, the colour is still on its way back; the second frame must land exactly on gold,
  // not merely near it.
  Tick(1);
  EXPECT_NE(label->color(), gold);
  Tick(1);
  EXPECT_EQ(label->color(), gold);

  // The label changes without a tick, so the counter follows the wallet's change directly and does
  // not wait for a frame.
  hero->Resources().Crystals().Add(3);
  EXPECT_EQ(label->text(), "15");
  EXPECT_EQ(label->color(), gold);

}

// ---- the temporary-upgrade choice ----

TEST_F(UiWindowTest, TheChoiceOpensASecondLaterFreezesTheGameAndAPickClosesItThenUpgrades) {
  // Two experience levels: the first bar needs 40 and the next 70, which is the maximum expected
  // after the pick. They must be set before the scope is built and the level entered.
  Set(*levels[0], "_playerUpgradeLevels", R"([{"_experience":40},{"_experience":70}])");
  BuildWithWindow();
  EnterTowerDefence();
  for (UiTemporaryUpgradeButton* button : upgradesWindow->UpgradeButtons()) EXPECT_EQ(button->UpgradesWindow(), upgradesWindow);
  const int levelBefore = hero->TemporaryUpgrades().CurrentLevelId();
  FillExperience();
  // IsOpened turns true with the request, while the window object shows only after the delay:
  // hidden after three frames, visible on the fourth.
  EXPECT_TRUE(upgradesWindow->IsOpened());
  Tick(3);
  EXPECT_FALSE(WindowShown());
  Tick(1);
  ASSERT_TRUE(WindowShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(input->IsBlocked(InputBlocker::TemporaryUpgrades));

  // A set drops equal titles, so two buttons give a size of 2 only when their offers differ.
  std::set<std::string> offered;
  for (UiTemporaryUpgradeButton* button : upgradesWindow->UpgradeButtons()) {
    ASSERT_NE(button->PlayerUpgrade(), nullptr);
    EXPECT_EQ(button->Title()->text(), button->PlayerUpgrade()->Title());
    EXPECT_EQ(button->Description()->text(), button->PlayerUpgrade()->Description());
    offered.insert(button->Title()->text());
  }
  EXPECT_EQ(offered.size(), 2u) << "no upgrade is offered twice";

  // Scaled time stands still: the first wave's countdown holds.
  const int cooldown = timer->Cooldown();
  const size_t waves = spawner->starts.size();
  // Twenty frames with the scale at 0 must move neither the countdown nor the number of waves
  // started.
  Tick(20);
  EXPECT_EQ(timer->Cooldown(), cooldown);
  EXPECT_EQ(spawner->starts.size(), waves);

  UiTemporaryUpgradeButton* pick = upgradesWindow->UpgradeButtons().back();
  ASSERT_TRUE(pick->Button()->Press());
  // The recorded line shows that experience was already reset to 0 and time was running again
  // before the upgrade was applied.
  EXPECT_EQ(picks, (std::vector<std::string>{pick->Title()->text() + " at experience 0, time scale 1"}));
  EXPECT_FALSE(WindowShown());
  EXPECT_FALSE(upgradesWindow->IsOpened());
  EXPECT_FALSE(input->IsBlocked(InputBlocker::TemporaryUpgrades));
  EXPECT_EQ(hero->TemporaryUpgrades().CurrentLevelId(), levelBefore + 1);
  EXPECT_FLOAT_EQ(hero->Experience().CurrentValue(), 0);
  // The pick moved the hero to the next level, so the bar's maximum goes from 40 to 70.
  EXPECT_FLOAT_EQ(hero->Experience().MaxValue(), 70);

  // The next full bar offers again.
  FillExperience();
  // The second choice needs the same four frames, so closing left no half-run delay behind.
  Tick(4);
  EXPECT_TRUE(WindowShown());
}

TEST_F(UiWindowTest, RequestsOutsideARunningLevelOrWhileOpeningAreIgnored) {
  BuildWithWindow();
  // No tower defence is running yet, so this request must be dropped, not kept for later.
  FillExperience();
  EXPECT_FALSE(upgradesWindow->IsOpened()) << "idle";

  EnterTowerDefence();
  FillExperience();
  Tick(2);
  // This second request falls two frames into the first one's delay. The window must still show on
  // frame 4, counted from the first request, so the repeat neither restarts the delay nor queues
  // another choice.
  FillExperience();
  Tick(2);
  ASSERT_TRUE(WindowShown());
  upgradesWindow->UpgradeButtons().front()->Button()->Press();
  EXPECT_EQ(picks.size(), 1u);
  // Eight frames are twice the opening delay, enough for a queued second request to have shown
  // itself.
  Tick(8);
  EXPECT_FALSE(WindowShown()) << "the second request came while opening";

  // Loses the level at once, as the next assertion confirms; a request after that is refused
  // outright.
  resourceContainers->CheckForRanOut();
  ASSERT_TRUE(Defence().WasDefenceLose());
  FillExperience();
  EXPECT_FALSE(upgradesWindow->IsOpened()) << "lost";
}

TEST_F(UiWindowTest, ALevelLostDuringTheDelayOpensNothing) {
  BuildWithWindow();
  EnterTowerDefence();
  FillExperience();
  // Two of the four delay frames pass before the loss, so the window has accepted the request and
  // must drop it when the delay ends.
  Tick(2);
  resourceContainers->CheckForRanOut();
  Tick(4);
  EXPECT_FALSE(WindowShown());
  EXPECT_FALSE(upgradesWindow->IsOpened());
  // The scale must still be 1, since the freeze belongs to the actual opening and not to the
  // request.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(UiWindowTest, TheChoiceOffersTheUpgradesOfTheLevelBeingPlayed) {
  BuildWithWindow(2, 3);
  // The first-wave tutorial plays the third level while the store still names the first.
  auto& assets = world.Service<engine::AssetDatabase>();
  auto* preset = assets.Add("tutorial upgrades", std::make_unique<::Scripts::Upgrades::PlayerUpgradesPreset>()).Get();
  std::vector<engine::Object*> upgrades;
  for (int i = 0; i < 2; ++i) {
    auto* upgrade = assets.Add("tutorial upgrade" + std::to_string(i), std::make_unique<RecordingUpgrade>()).Get();
    EXPECT_TRUE(engine::SetField(*upgrade, "_title", "\"Tutorial " + std::to_string(i) + "\"").Ok());
    upgrade->picks = &picks;
    upgrades.push_back(upgrade);
  }
  EXPECT_TRUE(engine::SetFieldRefs(*preset, "_playerUpgrades", upgrades).Ok());
  // Replaces the shared preset on the third level only, so it has to follow BuildWithWindow, which
  // writes the shared one to the levels.
  EXPECT_TRUE(engine::SetFieldRef(*levels[2], "_playerUpgradesPreset", preset).Ok());
  // The override must be in place before the level is entered.
  Defence().SetOverrideLevel(true);
  Defence().SetOverridenLevel(levels[2]);
  EnterTowerDefence();

  FillExperience();
  Tick(4);
  ASSERT_TRUE(WindowShown());
  EXPECT_EQ(upgradesWindow->LevelConfig(), levels[2]);
  // The tutorial preset holds exactly as many upgrades as there are buttons, so every button must
  // carry a tutorial title; one from the shared preset would begin with Upgrade.
  for (UiTemporaryUpgradeButton* button : upgradesWindow->UpgradeButtons())
    EXPECT_NE(button->Title()->text().find("Tutorial "), std::string::npos) << button->Title()->text();
}

TEST_F(UiWindowTest, AWonLevelOpensNoChoiceDuringItsWindowsDelay) {
  // A single wave for the first level, so that completing it wins the level.
  SetWaves(0, {5});
  BuildWithWindow();
  EnterTowerDefence();
  ASSERT_TRUE(spawner->running);

  // Asked for just before the last enemy went: the level is won during the choice's delay.
  FillExperience();
  Tick(2);
  spawner->CompleteWave();
  // This is the fourth frame since the request, the one on which the choice would otherwise have
  // shown.
  Tick(2);
  EXPECT_FALSE(WindowShown());
  EXPECT_FALSE(upgradesWindow->IsOpened());
  // Asked for after the win, while the win window still waits for its delay.
  EXPECT_FALSE(Shown(winWindow));
  FillExperience();
  EXPECT_FALSE(upgradesWindow->IsOpened());
  // Long enough for the win window's delay to pass. It must show with time still running, which
  // would fail if the choice had opened underneath and frozen the game.
  Tick(8);
  EXPECT_FALSE(WindowShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Shown(winWindow));
}

TEST_F(UiWindowTest, AWindowDestroyedDuringTheDelayOpensNothing) {
  BuildWithWindow();
  EnterTowerDefence();
  FillExperience();
  // The pointer is not used after this. What is checked is the state that outlives the window: a
  // delay that finished anyway would leave the game frozen and the input blocked with no window to
  // undo it.
  engine::Object::Destroy(upgradesWindow->gameObject());
  Tick(8);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(input->IsBlocked(InputBlocker::TemporaryUpgrades));
}

TEST_F(UiWindowTest, APresetShorterThanTheButtonsIsReportedAndDoesNotFreezeTheGame) {
  // Must exist before the delay runs out, because the error is logged when the window tries to
  // open.
  engine::LogCapture logs;
  // Three buttons but two upgrades: offers may not repeat, so the third button could not be
  // filled.
  BuildWithWindow(3, 2);
  EnterTowerDefence();
  FillExperience();
  Tick(4);
  EXPECT_FALSE(WindowShown());
  // The request is withdrawn as well, so the window does not stay marked as opened while it is
  // hidden.
  EXPECT_FALSE(upgradesWindow->IsOpened());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "offers 2 temporary upgrades for 3 buttons"));
}

}  // namespace
}  // namespace Scripts::UI
