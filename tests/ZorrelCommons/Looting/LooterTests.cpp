/*
 * Checks how loot reaches a looter from single pickups, from heaps and from piles placed in the
 * world, and how a spawner throws pickups out. A LooterComponent finds loot in reach and reports
 * it as SignalLoot on the channel its property names, which LootLog publishes and records. A heap
 * keeps its amount apart from the coins it shows, and gives the amount up only when it is
 * reported. A pile fills a heap and marks its ProgressionNode once that report has gone out, so
 * the tests step frame by frame to see the order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "LootingFixture.h"
#include "ZorrelCommons/Runtime/Looting/LooterComponent.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootPile.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"
#include "ZorrelCommons/Runtime/Looting/VMLootSpawner.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Looting {
namespace {

using engine::GameObject;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;

// The model a looter reports to: it keeps every signal.
class LootLog : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  LootLog() {
    // The looter and the spawner find these by name: their property fields are set to
    // "ChannelLoot" and "Drop".
    Publish("ChannelLoot", channel);
    Publish("Drop", drop);
    channel.AddListener([this](const SignalLoot& s) { got.emplace_back(s.Definition.Get(), s.Amount); });
  }
  ZorrelCore::MVVM::ObservableChannel<SignalLoot> channel;
  ZorrelCore::MVVM::ObservableChannel<> drop;
  std::vector<std::pair<LootableDefinition*, int>> got;
};

class LooterTest : public LootingFixture {
 protected:
  LooterTest() : coin(MakeKind("coin")) {}

  // With bound false no LootLog is added, so the looter has no channel and log stays as it was.
  // Total() reads log, so it needs a bound looter first.
  LooterComponent* Looter(Vector3 at, bool bound = true) {
    GameObject* go = GameObject::Create("Looter");
    go->transform()->SetPosition(at);
    if (bound) log = go->AddComponent<LootLog>();
    auto* looter = go->AddComponent<LooterComponent>();
    looter->property = "ChannelLoot";
    return looter;
  }
  // A pickup lying at `at`, lootable.
  ModelLootable* Lying(Vector3 at) {
    ModelLootable* pickup = coin->SpawnInactive();
    pickup->transform()->SetPosition(at);
    // SpawnInactive leaves a pickup out of the lootable set. Adding it by hand skips the hop that
    // would normally do so on landing.
    Locator::Filter<ModelLootable>().Add(pickup);
    return pickup;
  }
  ModelLootableBatch* Heap(Vector3 at, int maxAmount = 100) {
    GameObject* go = GameObject::Create("Heap");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    auto* heap = go->AddComponent<ModelLootableBatch>();
    heap->definition = coin;
    heap->maxAmount = maxAmount;
    return heap;
  }
  Progression::ProgressionNode* Node(const std::string& guid, int steps) {
    world.Service<engine::TypeRegistry>().Asset<Progression::ProgressionNode>("ProgressionNode");
    auto node = std::make_unique<Progression::ProgressionNode>();
    node->guid = guid;
    // The number of upgrades is the number of steps the node can advance. A pile needs one step to
    // record that it was taken.
    node->upgrades.resize(static_cast<size_t>(steps));
    return world.Service<engine::AssetDatabase>().Add(guid, std::move(node)).Get();
  }
  ModelLootPile* Pile(Progression::ProgressionNode* node, ModelLootableBatch* heap, int count) {
    GameObject* go = GameObject::Create("Pile");
    // The pile is built inactive so that node, batch and count are set before it wakes and fills
    // the heap.
    go->SetActive(false);
    auto* pile = go->AddComponent<ModelLootPile>();
    pile->node = node;
    pile->batch = heap;
    pile->count = count;
    go->SetActive(true);
    return pile;
  }
  int Total() const {
    int sum = 0;
    for (const auto& [kind, amount] : log->got) sum += amount;
    return sum;
  }

  LootableDefinition* coin;
  LootLog* log = nullptr;
};

TEST_F(LooterTest, APickupIsTakenOnlyWhenStrictlyWithinReachHorizontally) {
  Looter({0, 0, 0});
  // Height is ignored: this pickup is 5 up but 1.99 away on the ground, so it is taken. The other
  // is exactly 2 away, which is no longer within reach.
  ModelLootable* near = Lying({1.99f, 5, 0});
  ModelLootable* edge = Lying({0, -3, 2});
  Frame(0.016);
  ASSERT_EQ(log->got.size(), 1u);
  EXPECT_EQ(log->got[0], std::make_pair(coin, 1));
  EXPECT_FALSE(Locator::Filter<ModelLootable>().Contains(near));
  EXPECT_TRUE(Locator::Filter<ModelLootable>().Contains(edge));
}

TEST_F(LooterTest, APickupStillHoppingCannotBeTaken) {
  Looter({0, 0, 0});
  coin->Spawn({0, 0, 0}, {1, 0, 0});
  Frame(0.1);
  EXPECT_TRUE(log->got.empty());
  Frame(0.3);
  // The hop is over after the previous frame. One more gives the looter a frame that begins with
  // the pickup already lootable.
  Frame(0.016);
  EXPECT_EQ(log->got.size(), 1u);
}

TEST_F(LooterTest, ALooterWithoutAChannelTakesNothingAndSaysSoOnce) {
  engine::LogCapture capture;
  Looter({0, 0, 0}, false);
  ModelLootable* pickup = Lying({0.5f, 0, 0});
  ModelLootableBatch* heap = Heap({0, 0, 0});
  heap->Append(heap->transform(), 3);
  for (int i = 0; i < 10; ++i) Frame(0.016);
  EXPECT_TRUE(Locator::Filter<ModelLootable>().Contains(pickup));
  EXPECT_EQ(heap->Count(), 3);
  EXPECT_EQ(heap->Amount().Value(), 3);
  // Ten frames with both a pickup and a heap in reach still log a single error, and neither of
  // them loses anything.
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
}

TEST_F(LooterTest, AHeapShowsAtMostOneCoinUnderItsMaximumAndReportsItsWholeAmountOnce) {
  ModelLootableBatch* heap = Heap({0, 0, 0});
  heap->Append(heap->transform(), 150);
  // The maximum of 100 limits only the coins shown, to 99. The amount and its label keep the full
  // 150.
  EXPECT_EQ(heap->Count(), 99);
  EXPECT_EQ(heap->Amount().Value(), 150);
  EXPECT_EQ(heap->Label().Value(), "150");
  const Vector3 tenth = heap->CellOffset(9);
  EXPECT_NEAR(tenth.x, -0.9f, 1e-5f);
  EXPECT_NEAR(tenth.y, 0.15f, 1e-5f);
  EXPECT_NEAR(tenth.z, 0.6f, 1e-5f);

  Looter({0, 0, 0});
  for (int i = 0; i < 200; ++i) Frame(0.016);
  EXPECT_EQ(heap->Amount().Value(), 0);
  EXPECT_EQ(heap->Count(), 0);
  ASSERT_FALSE(log->got.empty());
  // The whole 150 goes out with the first report, not coin by coin. Coins that arrive later report
  // 0, so the sum stays 150.
  EXPECT_EQ(log->got.front(), std::make_pair(coin, 150));
  EXPECT_EQ(Total(), 150) << "later collections report 0";
  EXPECT_TRUE(Shown(coin).empty()) << "every coin flew into the looter and back to the pool";
}

TEST_F(LooterTest, AHeapWithAMaximumOfOneShowsNothingButIsCollected) {
  // One under a maximum of 1 is 0 coins, so the heap holds 4 with nothing to see. Collection must
  // therefore depend on the amount and not on visible coins.
  ModelLootableBatch* heap = Heap({0, 0, 0}, 1);
  heap->Append(heap->transform(), 4);
  EXPECT_EQ(heap->Count(), 0);
  Looter({0, 0, 0});
  Frame(0.016);
  Frame(0.016);
  EXPECT_EQ(Total(), 4);
  EXPECT_EQ(heap->Amount().Value(), 0);
}

TEST_F(LooterTest, CoinsFlyingToALooterThatIsDestroyedGoBackToThePool) {
  ModelLootableBatch* heap = Heap({0, 0, 0});
  heap->Append(heap->transform(), 5);
  Frame(0.4);
  LooterComponent* looter = Looter({0, 0, 0});
  Frame(0.016);
  Frame(0.016);
  // The looter goes away while coins may be on their way to it and before anything was reported.
  // Coins in flight have to return to the pool by themselves, and the heap must keep its 5 for the
  // next looter.
  engine::Object::DestroyImmediate(looter->gameObject());
  for (int i = 0; i < 40; ++i) Frame(0.016);
  EXPECT_EQ(static_cast<int>(Shown(coin).size()), heap->Count()) << "only the coins still on the heap are out";
  EXPECT_EQ(heap->Amount().Value(), 5) << "nothing was reported, so nothing was lost";
}

TEST_F(LooterTest, ALootPileIsMarkedTakenOnlyOnceItsCoinsWereReported) {
  Progression::ProgressionNode* node = Node("cave", 1);
  ModelLootableBatch* heap = Heap({0, 0, 0});
  ModelLootPile* pile = Pile(node, heap, 3);
  EXPECT_EQ(heap->Amount().Value(), 3);
  Frame(0.4);
  Looter({0, 0, 0});
  bool sawEmptyHeapUnreported = false;
  for (int i = 0; i < 20 && pile; ++i) {
    Frame(0.016);
    // This is the gap between the last coin leaving the heap and the report arriving. If the node
    // advanced here, a game closed at this moment would have the pile taken but the coins never
    // credited.
    if (heap->Count() == 0 && log->got.empty()) {
      sawEmptyHeapUnreported = true;
      EXPECT_EQ(node->NodeLevel().Value(), 0);
    }
  }
  EXPECT_TRUE(sawEmptyHeapUnreported);
  EXPECT_EQ(Total(), 3);
  EXPECT_EQ(node->NodeLevel().Value(), 1);
  // The level is stored under "node_" plus the guid, so the pile stays taken in later sessions.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("node_cave", 0), 1);
}

TEST_F(LooterTest, APileAlreadyTakenOrWithoutAStepShowsNothing) {
  Progression::ProgressionNode* taken = Node("taken", 1);
  // The node has one step and is already at level 1, so the pile counts as taken. It destroys
  // itself and adds nothing to the heap.
  taken->NodeLevel().SetValue(1);
  ModelLootableBatch* heap = Heap({0, 0, 0});
  engine::Ref<ModelLootPile> gone(Pile(taken, heap, 3));
  Frame(0.016);
  EXPECT_EQ(gone.Get(), nullptr);
  EXPECT_EQ(heap->Amount().Value(), 0);

  engine::LogCapture capture;
  // With no step to advance, the pile stays in the world unarmed and warns once, unlike the taken
  // pile, which disappears.
  ModelLootPile* stuck = Pile(Node("stepless", 0), heap, 3);
  Frame(0.016);
  EXPECT_EQ(heap->Amount().Value(), 0) << "it could not be recorded as taken, so it hands out nothing";
  EXPECT_FALSE(stuck->Armed());
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 1);

  Progression::ProgressionNode* empty = Node("empty", 1);
  engine::Ref<ModelLootPile> none(Pile(empty, heap, 0));
  Frame(0.016);
  EXPECT_EQ(none.Get(), nullptr) << "a pile of nothing is taken in its first frame";
  EXPECT_EQ(empty->NodeLevel().Value(), 1);
}

TEST_F(LooterTest, ASpawnerHopsItsPickupsOneUnitAway) {
  GameObject* go = GameObject::Create("Spawner");
  go->transform()->SetPosition({3, 0, 3});
  auto* model = go->AddComponent<LootLog>();
  auto* spawner = go->AddComponent<VMLootSpawner>();
  spawner->property = "Drop";
  spawner->amount = 3;
  spawner->loot = coin;
  Frame(0.016);
  model->drop.Invoke();
  Frame(0.4);
  Frame(0.016);
  const auto shown = Shown(coin);
  ASSERT_EQ(shown.size(), 3u);
  for (ModelLootable* pickup : shown) {
    const Vector3 p = pickup->transform()->position();
    // The direction is left open. Only the horizontal distance from the spawner at (3, 3) is
    // fixed, at 1 for each pickup.
    EXPECT_NEAR(std::hypot(p.x - 3, p.z - 3), 1, 1e-4f);
    EXPECT_TRUE(Locator::Filter<ModelLootable>().Contains(pickup));
  }
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Looting
