// The shipped wood worker: sold once the wood warehouse stands, and a bought one is made at its
// waiting point in the shipped level.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Progression/GameProgression.h"
#include "tests/Scripts/Play/ShippedGame.h"
#include "Scripts/Idler/IdlerInventory.h"

namespace Scripts::Testing {
namespace {

using Progression::GameProgression;

// Two games run one after the other on the same store: the first shows the unlock and records the
// purchase, the second must make the worker from what was stored.
TEST(WorkerPlayTest, TheWoodWorkerIsUnlockedByItsWarehouseAndABoughtOneStartsAtItsWaitingPoint) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  {
    auto owned = std::make_unique<ShippedGame>(store);
    ShippedGame& game = *owned;
    ASSERT_TRUE(game.BootToGame());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Wood_Minion_Unlocked", 0), 1) << "the wood warehouse is built by default";
    EXPECT_TRUE(game.Container().Resolve<Minions::MinionsContainer>().AllMinions().empty()) << "not bought yet";
    engine::PlayerPrefs::SetInt("Wood_Minion_IsPurchased", 1);
    // The first game is destroyed before the second is created, so the two never share the store
    // at the same time.
    owned.reset();
  }
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  Minions::Minion* worker = nullptr;
  // Asserted rather than expected, because worker stays null if no minion is found and is
  // dereferenced below.
  ASSERT_TRUE(game.Container().Resolve<Minions::MinionsContainer>().TryGetMinion(Money::ResourceType::Wood, worker));
  ASSERT_NE(worker->MinionConfig(), nullptr);
  EXPECT_EQ(worker->MinionConfig()->Levels().size(), 3u);
  EXPECT_EQ(worker->Inventory().Slots().size(), 4u);
  EXPECT_NEAR(worker->transform()->position().x, 5, 0.01f);
  EXPECT_NEAR(worker->transform()->position().z, 3, 0.01f);
  // Runs only after the position checks, since a worker that starts moving would leave the waiting
  // point. It shows that the game keeps ticking with the worker present.
  game.Seconds(1);
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
