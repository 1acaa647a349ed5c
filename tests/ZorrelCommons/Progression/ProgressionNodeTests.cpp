/*
 * Tests upgrade nodes and what is read from them: levels kept in PlayerPrefs under "node_" plus
 * the guid, locking behind a parent, the effects of an upgrade, loading from JSON files, value
 * tables indexed by level, and price labels and progress. Nodes are either built in code and
 * handed to the asset database or written as files and loaded by id. In both cases the stored
 * level is read while the node is added or loaded, so a test that needs one sets it beforehand.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Platform/VibratorBridge.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"
#include "ZorrelCommons/Runtime/Looting/LootAccount.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionChannel.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"

namespace ZorrelCommons::Runtime::Progression {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using Looting::LootableDefinition;
using Looting::LootEntry;

// Keeps "<name> <level>" for node upgrades and drops other events, so the test can compare names,
// levels and order in one go.
class UpgradeRecorder : public Analytics::AAnalyticsProvider {
 public:
  std::vector<std::string> events;

 protected:
  void SendEvent(const Analytics::AnalyticsPayload& event) override {
    if (const auto* upgraded = event.As<EventNodeUpgraded>())
      events.push_back(upgraded->Name + " " + std::to_string(upgraded->Level));
  }
};

class ProgressionNodeTest : public ::testing::Test {
 protected:
  // File loads find the class through this name, which must match the "type" that Write puts in
  // the JSON.
  ProgressionNodeTest() { world.Service<engine::TypeRegistry>().Asset<ProgressionNode>("ProgressionNode"); }

  // A node built in code; loading (OnLoad, OnEnable) happens when it is added.
  ProgressionNode* Node(const std::string& guid, int steps, ProgressionNode* parent = nullptr, int parentLevel = 1,
                        int initialLevel = 0) {
    // All fields are filled in before Add, because loading acts on them. Add takes ownership, and
    // the returned pointer is borrowed from the asset database.
    auto node = std::make_unique<ProgressionNode>();
    node->guid = guid;
    node->upgrades.resize(static_cast<size_t>(steps));
    node->parent = parent;
    node->parentLevel = parentLevel;
    node->initialLevel = initialLevel;
    return world.Service<engine::AssetDatabase>().Add(guid, std::move(node)).Get();
  }

  LootableDefinition* Kind(const std::string& guid, const std::string& icon) {
    auto kind = std::make_unique<LootableDefinition>();
    kind->guid = guid;
    kind->iconLabel = icon;
    return world.Service<engine::AssetDatabase>().Add(guid, std::move(kind)).Get();
  }

  // Declared before world, so it exists before the world does and outlives it.
  engine::PrefsScope prefs;
  engine::World world{3};
};

TEST_F(ProgressionNodeTest, UpgradesStepByStepToTheMaximumAndStoresTheLevel) {
  ProgressionNode* node = Node("n1", 3);
  std::vector<int> levels;
  // Subscribing calls the listener at once with the current value, which is why the expected list
  // starts with 0. The refused fourth upgrade adds no entry.
  node->NodeLevel().AddListener([&](const int& level) { levels.push_back(level); });

  for (int i = 0; i < 3; ++i) EXPECT_TRUE(node->Upgrade());
  EXPECT_EQ(node->NextUpgrade(), nullptr);
  EXPECT_FALSE(node->Upgrade()) << "at the maximum";
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(PlayerPrefs::GetInt("node_n1", -1), 3);
}

TEST_F(ProgressionNodeTest, StoredLevelsAreRestoredAndANegativeOneReadsAsNone) {
  PlayerPrefs::SetInt("node_kept", 2);
  PlayerPrefs::SetInt("node_broken", -4);
  EXPECT_EQ(Node("kept", 3)->NodeLevel().Value(), 2);
  ProgressionNode* broken = Node("broken", 3);
  EXPECT_EQ(broken->NodeLevel().Value(), 0);
  // The repaired value is written back too: the entry holds 0, not the stored -4. The default of
  // -1 would reveal a missing entry.
  EXPECT_EQ(PlayerPrefs::GetInt("node_broken", -1), 0);
  EXPECT_EQ(broken->NextUpgrade(), &broken->upgrades[0]);
}

TEST_F(ProgressionNodeTest, AChildStaysLockedUntilItsParentReachesItsLevel) {
  PlayerPrefs::SetInt("node_deep", 5);
  ProgressionNode* parent = Node("parent", 2);
  // The child needs its parent at level 1 and has an initial level of 1, which is held back while
  // it is locked. The other child has the same terms but a stored level of 5.
  ProgressionNode* child = Node("child", 3, parent, 1, 1);
  ProgressionNode* rich = Node("deep", 9, parent, 1, 1);

  EXPECT_FALSE(child->IsUnlocked());
  EXPECT_EQ(child->NodeLevel().Value(), 0);
  EXPECT_FALSE(child->Upgrade());
  EXPECT_EQ(parent->ChildNodes().size(), 2u);

  std::vector<int> heard;
  rich->NodeLevel().AddListener([&](const int& level) { heard.push_back(level); });
  ASSERT_TRUE(parent->Upgrade());
  EXPECT_EQ(child->NodeLevel().Value(), 1) << "granted its initial level at once";
  EXPECT_EQ(PlayerPrefs::GetInt("node_child", -1), 1);
  EXPECT_EQ(rich->NodeLevel().Value(), 5) << "a stored level above the initial one is kept";
  // The first 5 comes from subscribing, the second from the unlock. The level becomes the higher
  // of 5 and the initial 1, and listeners are told although the value is the same.
  EXPECT_EQ(heard, (std::vector<int>{5, 5})) << "touched, not lowered";
}

TEST_F(ProgressionNodeTest, UpgradeVibratesReportsAndRaisesItsChannelOneFrameLater) {
  engine::GameObject::Create("Vibration")->AddComponent<Vibration::ServiceVibration>();
  engine::GameObject::Create("Analytics")->AddComponent<Analytics::ServiceAnalytics>();
  auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<UpgradeRecorder>();
  ProgressionNode* node = Node("n2", 3);
  node->SetName("Drill");
  int raised = 0;
  node->NodeUpgraded().AddListener([&] { ++raised; });
  // Runs a frame with the new services in place before the upgrades.
  world.Tick(0.016f);

  ASSERT_TRUE(node->Upgrade());
  ASSERT_TRUE(node->Upgrade());
  // Analytics and vibration act inside Upgrade, while the channel waits for the next frame. The
  // two raises are queued separately and not merged into one.
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"Drill 1", "Drill 2"}));
  EXPECT_FALSE(engine::VibratorBridge::Current().calls().empty());
  world.Tick(0.016f);
  EXPECT_EQ(raised, 2) << "both, in the next frame";
}

// Adds a temporary folder as the root of the asset database, for tests that need nodes loaded from
// disk. Each test gets its own folder, which is removed with the fixture.
class ProgressionNodeFileTest : public ProgressionNodeTest {
 protected:
  ProgressionNodeFileTest() {
    std::string pattern = (fs::temp_directory_path() / "nodes-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer,
    // and pattern holds the real path only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    world.Service<engine::AssetDatabase>().SetRoot(dir);
  }
  ~ProgressionNodeFileTest() override {
    std::error_code ec;
    // The error_code form reports failure without throwing, which matters in a destructor.
    fs::remove_all(dir, ec);
  }
  void Write(const std::string& id, const std::string& fields) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before a load reads it. The fields argument is inserted as raw JSON and must be a full
    // object.
    std::ofstream(dir / (id + ".json")) << R"({"id": ")" << id << R"(", "type": "ProgressionNode", "fields": )" << fields
                                        << "}";
  }
  fs::path dir;
};

TEST_F(ProgressionNodeFileTest, AParentCycleFailsTheLoad) {
  // Loading a needs b, which needs a again, and c names itself. Both the long and the short loop
  // must end in an error instead of recursing without end.
  Write("a", R"({"guid": "a", "parent": {"asset": "b"}})");
  Write("b", R"({"guid": "b", "parent": {"asset": "a"}})");
  Write("c", R"({"guid": "c", "parent": {"asset": "c"}})");
  for (const char* id : {"a", "c"}) {
    auto loaded = world.Service<engine::AssetDatabase>().TryLoadAsset(id);
    ASSERT_FALSE(loaded) << id;
    EXPECT_NE(loaded.Error().find("leads back"), std::string::npos) << loaded.Error();
  }
}

TEST_F(ProgressionNodeFileTest, AChildFileLoadsItsParentFirst) {
  // The leaf is unlocked only if its parent is already loaded with this stored level. Only then
  // can it receive its initial level of 2 during its own load.
  PlayerPrefs::SetInt("node_root", 1);
  Write("root", R"({"guid": "root", "upgrades": [{"cost": []}]})");
  Write("leaf", R"({"guid": "leaf", "parent": {"asset": "root"}, "initialLevel": 2, "upgrades": [{}, {}, {}]})");
  auto leaf = world.Service<engine::AssetDatabase>().Load<ProgressionNode>("leaf");
  EXPECT_EQ(leaf->NodeLevel().Value(), 2);
  EXPECT_EQ(leaf->parent->ChildNodes().size(), 1u);
}

TEST_F(ProgressionNodeTest, ChannelsReadTheirTableAtTheNodeLevelAndTheDefaultPastIt) {
  ProgressionNode* node = Node("speed", 4);
  // The table has two entries for a node with four steps. Levels 0 and 1 read 2.5 and 3.0, and
  // level 2 falls past the end and yields the type's default.
  ProgressionChannel<float> channel{engine::Ref<ProgressionNode>(node), {2.5f, 3.0f}};
  EXPECT_EQ(channel.Level(), 2.5f);
  node->Upgrade();
  EXPECT_EQ(channel.Level(), 3.0f);
  node->Upgrade();
  EXPECT_EQ(channel.Level(), 0.0f) << "past the table";
  EXPECT_EQ(ProgressionChannel<int>{}.Level(), 0) << "no node";
  EXPECT_EQ(channel.NodeLevel(), &node->NodeLevel());
}

TEST_F(ProgressionNodeTest, LabelsListEveryLineWithAnAmount) {
  LootableDefinition* coin = Kind("coin", "coin");
  LootableDefinition* gem = Kind("gem", "gem");
  Looting::LootAccount account("acct_");
  account.Receive(coin, 7);

  // The parentheses around the braced value are needed: the preprocessor would otherwise split the
  // macro's arguments at the commas inside the braces.
  EXPECT_EQ((NodeLevelInfo{{{coin, 0}}}).BuildUpgradeLabel(), "FREE");
  EXPECT_EQ((NodeLevelInfo{{{coin, 5}, {gem, 2}}}).BuildUpgradeLabel(), "5<sprite name=coin>\n2<sprite name=gem>");
  // The estimate is what the account still lacks: 10 - 7 = 3. After 5 more coins it holds 12, and
  // a covered price reads as free, not as a negative amount.
  EXPECT_EQ((NodeLevelInfo{{{coin, 10}}}).BuildEstimateLabel(account), "3<sprite name=coin>");
  account.Receive(coin, 5);
  EXPECT_EQ((NodeLevelInfo{{{coin, 10}}}).BuildEstimateLabel(account), "FREE");
  EXPECT_EQ((NodeLevelInfo{{{coin, 10}}}).BuildRewardedBonus(0.25f), "3<sprite name=coin>");
  EXPECT_EQ((NodeLevelInfo{{{coin, 0}}}).BuildRewardedBonus(0.25f), "");
}

TEST_F(ProgressionNodeTest, ProgressCountsEachLineUpToItsAmount) {
  LootableDefinition* coin = Kind("coin", "coin");
  LootableDefinition* gem = Kind("gem", "gem");
  Looting::LootAccount account("acct_");
  account.Receive(coin, 50);
  account.Receive(gem, -3);

  // The 50 coins count as 10 and the -3 gems as 0, so progress is 10 of 20. Without the limits on
  // each line, the spare coins would hide the missing gems.
  EXPECT_FLOAT_EQ((NodeLevelInfo{{{coin, 10}, {gem, 10}}}).CalculateProgress(account), 0.5f);
  // With a total price of 0 there is nothing to divide by, so progress is 1 by rule. The same
  // holds for a level with no lines at all.
  EXPECT_FLOAT_EQ((NodeLevelInfo{{{coin, 0}}}).CalculateProgress(account), 1.0f) << "a free level";
  EXPECT_FLOAT_EQ(NodeLevelInfo{}.CalculateProgress(account), 1.0f);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Progression
