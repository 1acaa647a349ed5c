/*
 * Checks what a LootableDefinition does with its pickups: spawning them from a pool, flying them
 * as payment items, and hopping them to the ground where they can be looted. Two clocks matter
 * here. The spacing of payment items follows unscaled engine time, which world.Tick advances,
 * while flights and hops follow the sequencer clock, which moves only through Frame. A pickup
 * counts as lootable while it is in the Locator's ModelLootable set, and it goes back to its
 * template's pool when its animation ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Core.h"
#include "LootingFixture.h"
#include "ZorrelCommons/Runtime/Looting/LootEntry.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::Looting {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::Pooling::PoolingExt;
using ZorrelCore::Pooling::TemplatePool;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_LT((actual - expected).magnitude(), 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class LootableDefinitionTest : public LootingFixture {
 protected:
  LootableDefinitionTest() : coin(MakeKind("coin")) {}

  Transform* Place(const char* name, Vector3 position) {
    Transform* t = engine::GameObject::Create(name)->transform();
    t->SetPosition(position);
    return t;
  }
  // Pools are looked up by template, so this is the same pool the definition spawns from.
  TemplatePool<ModelLootable>& Pool() { return TemplatePool<ModelLootable>::Instance(coin->lootTemplate.Get()); }
  bool Lootable(ModelLootable* pickup) { return Locator::Filter<ModelLootable>().Contains(pickup); }

  LootableDefinition* coin;
};

TEST_F(LootableDefinitionTest, RichTextIconNamesTheSprite) {
  coin->iconLabel = "coin_small";
  EXPECT_EQ(coin->RichTextIcon(), "<sprite name=coin_small>");
}

TEST_F(LootableDefinitionTest, SpawnInactiveResetsAReusedPickupAndLeavesItUnlootable) {
  ModelLootable* first = coin->SpawnInactive();
  ASSERT_NE(first, nullptr);
  first->transform()->SetLocalScale(Vector3::zero);
  first->transform()->SetRotation(Quaternion::Euler(10, 20, 30));
  // Returning the pickup to the pool with a changed scale and rotation makes the next spawn hand
  // out the same object, which shows that the reset happens on reuse.
  PoolingExt::RemovePoolable(coin->lootTemplate.Get(), first);

  ModelLootable* again = coin->SpawnInactive();
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Definition(), coin);
  EXPECT_EQ(again->transform()->localScale(), Vector3::one);
  EXPECT_EQ(again->transform()->rotation(), Quaternion::identity);
  EXPECT_FALSE(Lootable(again));
}

TEST_F(LootableDefinitionTest, PaymentShowsAtMostFiftyItemsAtShrinkingRealTimeIntervals) {
  Transform* from = Place("From", Vector3::zero);
  Transform* to = Place("To", Vector3(5, 0, 0));
  engine::Time::SetTimeScale(0);  // real time: a paused game still shows payments
  // The sequencer clock stands still, so no item lands and every one shown stays out of the pool.
  LootEntry{coin, 200}.Animate(from, to);

  std::vector<double> shownAt;
  for (int frame = 0; frame < 1000; ++frame) {
    // Ticks of 2 ms are finer than the shortest wait of 4 ms, so two items do not fall into one
    // frame. The 1000 frames cover 2 s, while fifty items need roughly 0.6 s.
    world.Tick(0.002f);
    while (shownAt.size() < Shown(coin).size()) shownAt.push_back(engine::Time::unscaledTimeAsDouble());
  }

  ASSERT_EQ(shownAt.size(), 50u);
  // Each of these waits is 0.8 of the one before: 0.100, 0.080, 0.064. The tolerance is one 2 ms
  // frame plus a little rounding.
  EXPECT_NEAR(shownAt[0], 0.100, 0.0021);
  EXPECT_NEAR(shownAt[1] - shownAt[0], 0.080, 0.0021);
  EXPECT_NEAR(shownAt[2] - shownAt[1], 0.064, 0.0021);
  EXPECT_NEAR(shownAt[49] - shownAt[48], 0.004, 0.0021) << "the wait stops shrinking at 4 ms";
}

TEST_F(LootableDefinitionTest, PaymentOfNothingShowsNothing) {
  Transform* from = Place("From", Vector3::zero);
  for (int amount : {0, -3}) coin->Animate(amount, from, from);
  for (int frame = 0; frame < 100; ++frame) world.Tick(0.01f);
  EXPECT_TRUE(Shown(coin).empty());
}

TEST_F(LootableDefinitionTest, FlyingItemArcsOverTheMiddleAndLandsWhereTheTargetWas) {
  Transform* from = Place("From", Vector3::zero);
  Transform* to = Place("To", Vector3(10, 0, 0));
  coin->Animate(from, to);
  to->SetPosition(Vector3(20, 0, 0));  // ends are read once, at the start

  ASSERT_EQ(Shown(coin).size(), 1u);
  ModelLootable* item = Shown(coin)[0];
  // Both ends are lifted by 1, so the flight runs from (0, 1, 0) to (10, 1, 0), even though the
  // target has since moved to x = 20.
  ExpectNear(item->transform()->position(), Vector3(0, 1, 0), "start");
  EXPECT_EQ(item->transform()->localScale(), Vector3::zero);

  Frame(0.3);
  const Vector3 middle = item->transform()->position();
  // The lifted ends have their midpoint at (5, 1, 0), and the arc is centred 3 above that. The
  // test allows a distance of 2 around that point instead of expecting an exact position.
  EXPECT_LE((middle - Vector3(5, 4, 0)).magnitude(), 2.0001f) << "the high point is within 2 of (5, 4, 0)";
  ExpectNear(item->transform()->localScale(), Vector3::one, "full size at the high point");

  Frame(0.15);
  EXPECT_GT(item->transform()->localScale().x, 0.0f);
  EXPECT_LT(item->transform()->localScale().x, 1.0f);

  // This brings the flight to 0.61 s, just past its end. The item grew until 0.3 s, was part way
  // through shrinking at 0.45 s, and is now at scale zero in the pool.
  Frame(0.16);
  EXPECT_TRUE(Shown(coin).empty()) << "back in the pool";
  EXPECT_EQ(Pool().pooledCount(), 1);
  ExpectNear(item->transform()->position(), Vector3(10, 1, 0), "end");
  EXPECT_EQ(item->transform()->localScale(), Vector3::zero);
}

TEST_F(LootableDefinitionTest, PickupIsLootableOnlyBetweenLandingAndRemoval) {
  coin->Spawn(Vector3::zero, Vector3(1, 0, 0));
  ASSERT_EQ(Shown(coin).size(), 1u);
  ModelLootable* pickup = Shown(coin)[0];
  EXPECT_EQ(pickup->transform()->localScale(), Vector3::zero);

  Frame(0.15);
  EXPECT_FALSE(Lootable(pickup)) << "still hopping";
  // The hop takes no more than 0.3 s in total, and only its end puts the pickup into the lootable
  // set.
  Frame(0.15);
  EXPECT_TRUE(Lootable(pickup));
  ExpectNear(pickup->transform()->position(), Vector3(1, 0, 0), "landed");
  ExpectNear(pickup->transform()->localScale(), Vector3::one, "full size");

  Transform* collector = Place("Collector", Vector3(0, 0, 5));
  pickup->Remove(collector, false);
  EXPECT_FALSE(Lootable(pickup)) << "leaves the set at once";
  Frame(0.15);
  // Unlike a payment, a removal tracks its target. The collector moves half way through the
  // flight, and the pickup still ends 1 above the new position, at (0, 1, 8).
  collector->SetPosition(Vector3(0, 0, 8));  // followed each frame
  Frame(0.16);
  EXPECT_TRUE(Shown(coin).empty());
  EXPECT_EQ(Pool().pooledCount(), 1);
  ExpectNear(pickup->transform()->position(), Vector3(0, 1, 8), "flew into the collector");
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Looting
