/*
 * Tests an experience bar that adds up progress, stores it in PlayerPrefs under its saveId and
 * upgrades a ProgressionNode on the step that makes it full. The fixture adds a five-step node,
 * and Bar sets the fields before the Tick that runs Start, since Start reads the stored progress.
 */
#include "ZorrelCommons/Runtime/Progression/ModelLevelProgressBar.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Progression {
namespace {

using engine::PlayerPrefs;
using ZorrelCore::DependencyManagement::Locator;

class ModelLevelProgressBarTest : public ::testing::Test {
 protected:
  ModelLevelProgressBarTest() {
    auto made = std::make_unique<ProgressionNode>();
    made->guid = "rank";
    made->upgrades.resize(5);
    node = world.Service<engine::AssetDatabase>().Add("rank", std::move(made)).Get();
  }

  // A bar that has had its Start.
  ModelLevelProgressBar* Bar(int total) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<ModelLevelProgressBar>();
    bar->saveId = "xp";
    bar->totalExperience = total;
    bar->upgradeOnComplete = node;
    world.Tick(0.016f);
    return bar;
  }

  // Declared before world, so it is in place while the world is built and is destroyed after it.
  engine::PrefsScope prefs;
  engine::World world{5};
  ProgressionNode* node = nullptr;
};

TEST_F(ModelLevelProgressBarTest, FillsCapsAndUpgradesOnceWhenItBecomesFull) {
  ModelLevelProgressBar* bar = Bar(3);
  EXPECT_EQ(Locator::Resolve<ModelLevelProgressBar>(), bar);
  EXPECT_EQ(bar->CounterLabel().Value(), "0%");

  // One of 3 is 33.3 percent, and the label rounds up to 34%.
  bar->AddExperience(1);
  EXPECT_EQ(bar->CounterLabel().Value(), "34%");
  EXPECT_EQ(PlayerPrefs::GetInt("xp", -1), 1);
  EXPECT_EQ(node->NodeLevel().Value(), 0);

  // 1 + 10 is capped at the total of 3, and crossing into full raises the node by one level,
  // however large the excess.
  bar->AddExperience(10);
  EXPECT_EQ(bar->Progress().Value(), 3);
  EXPECT_EQ(bar->BarValue().Value(), 1.0f);
  EXPECT_EQ(node->NodeLevel().Value(), 1);

  bar->AddExperience(1);
  bar->AddExperience(-2);
  EXPECT_EQ(bar->Progress().Value(), 3) << "negative experience is ignored";
  EXPECT_EQ(node->NodeLevel().Value(), 1) << "a full bar does not upgrade again";
}

TEST_F(ModelLevelProgressBarTest, ABarStoredFullDoesNotUpgradeAtItsStart) {
  // Stored before Bar so that Start finds it. The upgrade belongs to the change from not full to
  // full, otherwise each launch would grant another level.
  PlayerPrefs::SetInt("xp", 3);
  ModelLevelProgressBar* bar = Bar(3);
  EXPECT_EQ(bar->CounterLabel().Value(), "100%");
  EXPECT_EQ(node->NodeLevel().Value(), 0);
}

TEST_F(ModelLevelProgressBarTest, AZeroTotalShowsZeroAndUpgradesNothing) {
  ModelLevelProgressBar* bar = Bar(0);
  bar->AddExperience(5);
  EXPECT_EQ(bar->BarValue().Value(), 0.0f);
  EXPECT_EQ(bar->CounterLabel().Value(), "0%");
  EXPECT_EQ(node->NodeLevel().Value(), 0);
}

TEST_F(ModelLevelProgressBarTest, HugeRewardsDoNotWrap) {
  ModelLevelProgressBar* bar = Bar(INT_MAX);
  bar->AddExperience(INT_MAX - 1);
  // The plain 32-bit sum of INT_MAX - 1 and INT_MAX would overflow, so the cap has to apply
  // without forming it.
  bar->AddExperience(INT_MAX);
  EXPECT_EQ(bar->Progress().Value(), INT_MAX);
  EXPECT_EQ(node->NodeLevel().Value(), 1);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Progression
