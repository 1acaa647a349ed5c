/*
 * Checks the wave progress bar, which shows a level as a completed part, an in-progress part
 * running ahead of it and a mark between neighbouring waves. The fixture wires the bar through
 * serialized fields, and a level enters through Clear, Setup and ShowDisplay; UpdateDisplay,
 * SetLevelCompleted and HideDisplay then move it on. Tweens reach their targets over the following
 * ticks, so the tests tell what changes at once from what needs time. The division mark and the
 * status sprite display are also tested on their own.
 */
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/TowerDefence/UI/UiWaveStatusDisplay.h"

namespace Scripts::TowerDefence::UI {
namespace {

// Exact in binary, so tweens end on known frames.
constexpr float kDt = 0.125f;
// Must match the x size put into _currentWaveFillDefaultSize in SetUp; expected widths and the
// texture ratio are measured against it.
constexpr float kFullWidth = 200;

// The wave bar as the game scene holds it: a 200 x 20 in-progress fill, a completed fill, a boss
// icon, a title and a division-mark template with a check mark, all wired; injected, so inactive.
class UiLevelProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    engine::GameObject* barObject = engine::CreateUIObject("Wave Bar");
    bar = barObject->AddComponent<UiLevelProgression>();
    group = barObject->AddComponent<engine::CanvasGroup>();
    title = engine::CreateUIObject("Title", barObject->transform())->AddComponent<engine::TextLabel>();
    currentFill = engine::CreateUIObject("Current", barObject->transform())->AddComponent<engine::RawImage>();
    completedFill = engine::CreateUIObject("Completed", barObject->transform())->AddComponent<engine::Image>();
    bossIcon = engine::CreateUIObject("Boss", barObject->transform())->AddComponent<engine::Image>();
    root = dynamic_cast<engine::RectTransform*>(engine::CreateUIObject("Marks", barObject->transform())->transform());

    // The template sits in a hidden scene and not under root, so the child count of root covers
    // the marks made for a level and not the template.
    engine::GameObject* templateObject = engine::GameObject::CreateInScene("Mark", world.CreateHiddenScene("Templates"));
    templateObject->ReplaceTransform<engine::RectTransform>();
    auto* check = engine::CreateUIObject("Check", templateObject->transform())->AddComponent<engine::Image>();
    markTemplate = templateObject->AddComponent<UiWaveDivision>();
    EXPECT_TRUE(engine::SetFieldRef(*markTemplate, "_completedCheckMark", check).Ok());

    EXPECT_TRUE(engine::SetField(*bar, "_currentWaveFillDefaultSize", R"({"x":200,"y":20})").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*bar, "_displaysRoot", root).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*bar, "_waveTitle", title).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*bar, "_currentWaveFill", currentFill).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*bar, "_completedWaveFill", completedFill).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*bar, "_bossIcon", bossIcon).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*bar, "_canvasGroup", group).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*bar, "_uiWaveDivisionTemplate", markTemplate).Ok());
    // Comes last, when the bar's references are all in place.
    bar->Construct();
  }

  // Builds a level of empty waves; 3 gives the JSON [{},{},{}] and 0 gives []. The running number
  // keeps asset names distinct, and the asset database owns the level, so callers just borrow the
  // pointer.
  Levels::LevelConfig* Level(int waves, bool hasBoss = true) {
    auto* level = world.Service<engine::AssetDatabase>()
                      .Add("level" + std::to_string(++levels), std::make_unique<Levels::LevelConfig>())
                      .Get();
    std::string json = "[";
    for (int i = 0; i < waves; ++i) json += i ? ",{}" : "{}";
    EXPECT_TRUE(engine::SetField(*level, "_enemyWaves", json + "]").Ok());
    EXPECT_TRUE(engine::SetField(*level, "_hasBoss", hasBoss ? "true" : "false").Ok());
    return level;
  }

  // What the tower-defence state does on entry.
  void Enter(Levels::LevelConfig* level) {
    // Clear removes the marks of the previous level before Setup makes new ones; ShowDisplay also
    // brings back a bar that was hidden.
    bar->Clear();
    bar->Setup(level);
    bar->ShowDisplay();
  }

  // Runs whole frames until the time is covered: 2 s is 16 frames, 0.25 s is 2, and 0.3 s would
  // round up to 3.
  void Tick(float seconds) {
    for (float t = 0; t < seconds; t += kDt) world.Tick(kDt);
  }

  float Width() const { return dynamic_cast<engine::RectTransform*>(currentFill->transform())->sizeDelta().x; }
  float Height() const { return dynamic_cast<engine::RectTransform*>(currentFill->transform())->sizeDelta().y; }
  float Completed() const { return completedFill->fillAmount(); }

  // Declared before world, so it is built first and destroyed after it, and still stands while the
  // world is torn down.
  engine::PrefsScope prefs;
  engine::World world;
  UiLevelProgression* bar = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::TextLabel* title = nullptr;
  engine::RawImage* currentFill = nullptr;
  engine::Image* completedFill = nullptr;
  engine::Image* bossIcon = nullptr;
  engine::RectTransform* root = nullptr;
  UiWaveDivision* markTemplate = nullptr;
  int levels = 0;
};

TEST_F(UiLevelProgressionTest, FourWavesFillMarkByMarkAndTheWinFillsTheRest) {
  Enter(Level(4));
  const std::vector<UiWaveDivision*> marks = bar->Divisions();
  ASSERT_EQ(marks.size(), 3u);
  // Four waves leave three inner borders, at 1/4, 2/4 and 3/4 of the bar.
  const float anchors[] = {0.25f, 0.5f, 0.75f};
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(marks[i]->AnchorX(), anchors[i]);
    EXPECT_EQ(marks[i]->transform()->parent(), root);
    auto* rect = dynamic_cast<engine::RectTransform*>(marks[i]->transform());
    ASSERT_NE(rect, nullptr);
    // Equal anchors with a zero offset pin the mark to that fraction, whatever the width of root.
    EXPECT_EQ(rect->anchorMin().x, anchors[i]);
    EXPECT_EQ(rect->anchorMax().x, anchors[i]);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2::zero);
  }

  // The first wave in progress: the in-progress part runs to the first mark, nothing completed.
  EXPECT_EQ(bar->CurrentDivision(), marks[0]);
  Tick(2);
  EXPECT_FLOAT_EQ(Width(), 50);
  EXPECT_EQ(Height(), 20);
  EXPECT_EQ(Completed(), 0);

  struct Step {
    int completedWaves;
    float completed;
    float width;
    UiWaveDivision* current;
  };
  // With k of 4 waves done, the completed part is k/4 and the in-progress part reaches (k + 1)/4
  // of 200: 100, 150, then 200. After the third wave there is no further mark, so the current one
  // stays at the last.
  for (const Step& step : {Step{1, 0.25f, 100, marks[1]}, Step{2, 0.5f, 150, marks[2]}, Step{3, 0.75f, kFullWidth, marks[2]}}) {
    SCOPED_TRACE(step.completedWaves);
    bar->UpdateDisplay(step.completedWaves);
    bar->SnakePopEffect();
    EXPECT_EQ(bar->CurrentDivision(), step.current);
    // Long enough for both tweens, since the in-progress one starts after the completed one.
    Tick(3);
    EXPECT_FLOAT_EQ(Completed(), step.completed);
    EXPECT_FLOAT_EQ(Width(), step.width);
  }

  // The last quarter is filled by this call and not by UpdateDisplay: 0.75 goes to 1 while the
  // width is already full.
  bar->SetLevelCompleted();
  Tick(2);
  EXPECT_EQ(Completed(), 1);
  EXPECT_FLOAT_EQ(Width(), kFullWidth);
}

TEST_F(UiLevelProgressionTest, TheCompletedPartMovesFirstAndTheInProgressPartFollowsAfterIt) {
  Enter(Level(4));
  Tick(2);
  bar->UpdateDisplay(1);
  // Four frames in, the completed part is on its way to 0.25, and the width still stands at the
  // first mark, 200 / 4 = 50.
  Tick(0.5f);
  EXPECT_GT(Completed(), 0);
  EXPECT_LT(Completed(), 0.25f);
  EXPECT_FLOAT_EQ(Width(), 50) << "the in-progress part waits for the completed part";
  Tick(1);  // 1.5 s: the completed tween ended; the in-progress one is past its 0.1 s delay
  EXPECT_FLOAT_EQ(Completed(), 0.25f);
  EXPECT_GT(Width(), 50);
  EXPECT_LT(Width(), 100);
  // The texture keeps its scale while the fill grows.
  EXPECT_FLOAT_EQ(currentFill->uvRect().width, Width() / kFullWidth);
}

TEST_F(UiLevelProgressionTest, OneWaveHasNoMarksAndRunsToTheFullWidthAtOnce) {
  // One wave has no inner border, so there is no current mark and the target is the full width;
  // the texture ratio is then 200 / 200 = 1.
  Enter(Level(1));
  EXPECT_TRUE(bar->Divisions().empty());
  EXPECT_EQ(bar->CurrentDivision(), nullptr);
  EXPECT_EQ(root->childCount(), 0);
  Tick(2);
  EXPECT_FLOAT_EQ(Width(), kFullWidth);
  EXPECT_FLOAT_EQ(currentFill->uvRect().width, 1);
  EXPECT_EQ(Completed(), 0);
}

TEST_F(UiLevelProgressionTest, TheTitleShowsTheLevelNumberForEveryWaveAndTheBossIconFollowsTheLevel) {
  // Two passed levels make this the third. The number comes from that count, not from the wave
  // count passed to UpdateDisplay.
  Progression::GameProgression::SetPassedLevelsCount(2);
  Enter(Level(3, /*hasBoss=*/false));
  EXPECT_EQ(title->text(), "Wave 3");
  EXPECT_FALSE(bossIcon->gameObject()->activeSelf());
  bar->UpdateDisplay(1);
  EXPECT_EQ(title->text(), "Wave 3");

  // The new prefix shows once a level is entered again; a space joins it to the number.
  ASSERT_TRUE(engine::SetField(*bar, "_wavePrefix", "Level").Ok());
  Enter(Level(3, /*hasBoss=*/true));
  EXPECT_EQ(title->text(), "Level 3");
  EXPECT_TRUE(bossIcon->gameObject()->activeSelf());
}

TEST_F(UiLevelProgressionTest, ANewLevelStartsEmptyWithItsOwnMarksInTheFrameTheOldOnesAreCleared) {
  Enter(Level(4));
  Tick(2);
  bar->UpdateDisplay(2);
  Tick(3);
  bar->SetLevelCompleted();
  Tick(2);
  // Copied before Enter replaces the list. The old marks are merely flagged for destruction in
  // that call, so they can still be asked about it as long as no frame has run.
  const std::vector<UiWaveDivision*> old = bar->Divisions();

  Enter(Level(2));
  for (UiWaveDivision* mark : old) EXPECT_TRUE(mark->gameObject()->IsDestroying());
  ASSERT_EQ(bar->Divisions().size(), 1u);
  EXPECT_EQ(bar->Divisions()[0]->AnchorX(), 0.5f);
  // Read without a tick: the finished level's values are dropped at once and do not shrink by a
  // tween.
  EXPECT_EQ(Width(), 0);
  EXPECT_EQ(Completed(), 0);
  Tick(2);
  EXPECT_EQ(Completed(), 0) << "nothing of the new level is completed yet";
  // Two waves put the single mark at 1/2, so the first target is 100. By now the three old marks
  // have left root.
  EXPECT_FLOAT_EQ(Width(), 100);
  EXPECT_EQ(root->childCount(), 1);
}

TEST_F(UiLevelProgressionTest, SetupRestartsTheScrollingTexture) {
  Enter(Level(2));
  Tick(1);
  EXPECT_GT(currentFill->uvRect().x, 0);
  bar->Setup(Level(2));
  EXPECT_EQ(currentFill->uvRect().x, 0);
  EXPECT_EQ(currentFill->uvRect().y, 0);
  EXPECT_EQ(currentFill->uvRect().height, 1);
  // The texture moves 3 units a second, so one frame of 0.125 s gives 0.375 from the restarted
  // zero.
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(currentFill->uvRect().x, 3 * kDt);
}

TEST_F(UiLevelProgressionTest, HidingAfterAWinDropsTheInProgressPartAtOnceAfterALossOnlyWithTheBar) {
  struct Row {
    const char* ending;
    bool won;
  };
  for (const Row& row : {Row{"win", true}, Row{"loss", false}}) {
    SCOPED_TRACE(row.ending);
    Enter(Level(3));
    Tick(1);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    bar->UpdateDisplay(1);
    Tick(3);
    if (row.won) {
      bar->SetLevelCompleted();
      Tick(2);
    }

    int hidden = 0;
    bar->HideDisplay([&] { ++hidden; });
    // After a win the in-progress part is switched off in the call itself; after a loss it stays
    // on and fades with the whole bar.
    EXPECT_EQ(currentFill->gameObject()->activeSelf(), !row.won);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // The fade is still running at 0.25 s and over by 0.5 s; the callback runs once, and the bar
    // is off by then.
    Tick(0.25f);
    EXPECT_GT(group->alpha(), 0);
    EXPECT_EQ(hidden, 0);
    Tick(0.25f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // Showing again brings the in-progress part back.
    Enter(Level(3));
    EXPECT_TRUE(currentFill->gameObject()->activeSelf());
    Tick(1);
  }
}

TEST_F(UiLevelProgressionTest, MarksPopOneAfterAnotherAndEndAtTheirScale) {
  Enter(Level(4));
  Tick(2);
  const std::vector<UiWaveDivision*> marks = bar->Divisions();
  bar->SnakePopEffect();
  // Half the usual frame, to catch the stagger: the first mark has begun by 0.0625 s, the second
  // by 0.125 s, and the third later still.
  world.Tick(0.0625f);
  EXPECT_GT(marks[0]->transform()->localScale().x, 1);
  EXPECT_EQ(marks[1]->transform()->localScale().x, 1);
  EXPECT_EQ(marks[2]->transform()->localScale().x, 1);
  world.Tick(0.0625f);
  EXPECT_GT(marks[1]->transform()->localScale().x, 1);
  EXPECT_EQ(marks[2]->transform()->localScale().x, 1);
  Tick(1);
  for (UiWaveDivision* mark : marks) EXPECT_FLOAT_EQ(mark->transform()->localScale().x, 1);
}

TEST_F(UiLevelProgressionTest, AMarkClampsItsAnchorAndShowsItsCheckMarkOnlyWhenAsked) {
  engine::GameObject* object = engine::CreateUIObject("Mark", root);
  auto* check = engine::CreateUIObject("Check", object->transform())->AddComponent<engine::Image>();
  auto* mark = object->AddComponent<UiWaveDivision>();
  ASSERT_TRUE(engine::SetFieldRef(*mark, "_completedCheckMark", check).Ok());
  for (auto [given, kept] : {std::pair{-0.5f, 0.0f}, std::pair{0.4f, 0.4f}, std::pair{1.5f, 1.0f}}) {
    // Turned on before each set-up, so the hidden check mark below is Setup's doing. Anchors are
    // held to 0..1: -0.5 becomes 0 and 1.5 becomes 1.
    mark->EnableCheckMark();
    mark->Setup(given);
    EXPECT_EQ(mark->AnchorX(), kept);
    EXPECT_FALSE(check->gameObject()->activeSelf()) << "set-up hides the check mark";
  }
  mark->EnableCheckMark();
  EXPECT_TRUE(check->gameObject()->activeSelf());
  mark->DisableCheckMark();
  EXPECT_FALSE(check->gameObject()->activeSelf());
}

TEST(UiWaveStatusDisplayTest, EachStatusShowsItsSpriteAndOthersAreRejected) {
  engine::World world;
  auto& assets = world.Service<engine::AssetDatabase>();
  engine::Sprite* sprites[3];
  for (int i = 0; i < 3; ++i) sprites[i] = assets.Add("sprite" + std::to_string(i), std::make_unique<engine::Sprite>()).Get();
  engine::GameObject* object = engine::CreateUIObject("Status");
  auto* image = object->AddComponent<engine::Image>();
  auto* display = object->AddComponent<UiWaveStatusDisplay>();
  ASSERT_TRUE(engine::SetFieldRef(*display, "_defaultStatusSprite", sprites[0]).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*display, "_currentWaveStatusSprite", sprites[1]).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*display, "_completedWaveStatusSprite", sprites[2]).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*display, "_displayImage", image).Ok());

  // The last accepted status is 1, so the closing check shows that the refused value 3 left sprite
  // 1 in place.
  for (int status : {2, 0, 1}) {
    display->SetStatus(static_cast<WaveStatus>(status));
    EXPECT_EQ(image->sprite(), sprites[status]);
  }
  try {
    display->SetStatus(static_cast<WaveStatus>(3));
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("status"), std::string::npos);
  }
  EXPECT_EQ(image->sprite(), sprites[1]);
}

}  // namespace
}  // namespace Scripts::TowerDefence::UI
