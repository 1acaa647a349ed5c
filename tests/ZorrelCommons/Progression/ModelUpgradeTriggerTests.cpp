/*
 * Tests two kinds of upgrade pad that are driven by trigger signals. On the first, an Enter shows
 * the offer and standing still for three seconds pays the whole price or asks for a rewarded
 * advertisement. The partial one moves coins bit by bit into an account stored in PlayerPrefs and
 * upgrades when the price is covered. Tests make a pad, send Enter, then use Stand to send a Stay
 * signal each frame while the player moves at a chosen speed.
 */
#include "ZorrelCommons/Runtime/Progression/ModelUpgradeTrigger.h"

#include <gtest/gtest.h>

#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Progression/UpgradeFixture.h"
#include "ZorrelCommons/Runtime/Progression/ModelUpgradeTriggerPartial.h"

namespace ZorrelCommons::Runtime::Progression {
namespace {

using engine::PlayerPrefs;
using Triggers::TriggerState;

class ModelUpgradeTriggerTest : public UpgradeFixture {
 protected:
  // The node is assigned before the frame, because Start reads it to fill the labels.
  template <class Pad>
  Pad* MakePad(ProgressionNode* node) {
    auto* pad = engine::GameObject::Create("Pad")->AddComponent<Pad>();
    pad->node = node;
    Frame(kDt, kDt);  // its Start
    return pad;
  }
  template <class Pad>
  void Enter(Pad* pad) {
    pad->ChannelTrigger().Invoke(Signal(TriggerState::Enter));
  }
};

TEST_F(ModelUpgradeTriggerTest, StandingStillForTheDurationPaysAndUpgradesMovingPausesTheFill) {
  ProgressionNode* node = Node("forge", {10, 20});
  wallet->Receive(coin, 15);
  auto* pad = MakePad<ModelUpgradeTrigger>(node);
  EXPECT_EQ(pad->LevelLabel().Value(), "BUILD");
  EXPECT_EQ(pad->UpgradeLabel().Value(), "10<sprite name=coin>");
  // A quarter of 10 is 2.5, and the bonus rounds up to 3.
  EXPECT_EQ(pad->RewardedBonus().Value(), "3<sprite name=coin>");

  Enter(pad);
  EXPECT_TRUE(pad->UpgradeVisible().Value());
  EXPECT_TRUE(pad->CanPay().Value());
  // One second of the three fills about a third. The tolerance covers a frame more or less.
  Stand(pad, 1.0f);
  const float filled = pad->Accumulation().Value();
  EXPECT_NEAR(filled, 1.0f / 3, 0.02f);
  Stand(pad, 0.5f, 2.0f);
  EXPECT_FLOAT_EQ(pad->Accumulation().Value(), filled) << "walking pauses the fill without resetting it";
  // Together with the first second this makes 3.1, just past the full duration, so exactly one
  // upgrade is paid: 15 - 10 leaves 5.
  Stand(pad, 2.1f);

  EXPECT_EQ(node->NodeLevel().Value(), 1);
  EXPECT_EQ(Coins(), 5);
  EXPECT_FALSE(pad->UpgradeVisible().Value()) << "the player leaves and re-enters for the next level";
  EXPECT_EQ(pad->LevelLabel().Value(), "LEVEL 1");
  EXPECT_EQ(pad->UpgradeLabel().Value(), "20<sprite name=coin>");
  // The offer is hidden and the 5 coins do not cover the next price of 20, so more standing
  // changes nothing.
  Stand(pad, 3.5f);
  EXPECT_EQ(node->NodeLevel().Value(), 1);
}

TEST_F(ModelUpgradeTriggerTest, StillnessIsASpeedSoAWalkAtAHighFrameRateDoesNotFill) {
  ProgressionNode* node = Node("forge", {10});
  wallet->Receive(coin, 10);
  auto* pad = MakePad<ModelUpgradeTrigger>(node);
  Enter(pad);
  // 2 units a second at 240 frames a second is under 0.01 a frame: still walking.
  Stand(pad, 4.0f, 2.0f, 1.0f / 240);
  // Exactly zero: not one walking frame may count, since even tiny amounts would add up over 960
  // frames.
  EXPECT_EQ(pad->Accumulation().Value(), 0.0f);
  EXPECT_EQ(node->NodeLevel().Value(), 0);
  // Standing at a slow 20 frames a second still fills.
  Stand(pad, 3.2f, 0.0f, 1.0f / 20);
  EXPECT_EQ(node->NodeLevel().Value(), 1);
}

TEST_F(ModelUpgradeTriggerTest, AFreeLevelUpgradesAndAMaxedOrLockedNodeIgnoresTheEnter) {
  ProgressionNode* node = Node("free", {0});
  auto* pad = MakePad<ModelUpgradeTrigger>(node);
  EXPECT_EQ(pad->UpgradeLabel().Value(), "FREE");
  Enter(pad);
  EXPECT_TRUE(pad->CanPay().Value());
  Stand(pad, 3.1f);
  EXPECT_EQ(node->NodeLevel().Value(), 1);

  // The single step is used up, so the node is at its maximum and this pad clears its labels. The
  // partial pad keeps its last ones instead.
  EXPECT_FALSE(pad->CanUpgrade().Value());
  EXPECT_EQ(pad->UpgradeLabel().Value(), "");
  EXPECT_EQ(pad->RewardedBonus().Value(), "");
  Enter(pad);
  EXPECT_FALSE(pad->UpgradeVisible().Value());

  // The parent is at level 0, which keeps the child locked for both kinds of pad.
  ProgressionNode* child = Node("child", {5}, Node("parent", {5}));
  auto* locked = MakePad<ModelUpgradeTrigger>(child);
  auto* lockedPartial = MakePad<ModelUpgradeTriggerPartial>(child);
  EXPECT_FALSE(locked->CanUpgrade().Value());
  EXPECT_FALSE(lockedPartial->CanUpgrade().Value());
}

TEST_F(ModelUpgradeTriggerTest, TheRewardedPathNeedsAReadyFacadeAndGrantsOnlyWhatTheNodeStillTakes) {
  auto* rewarded = engine::GameObject::Create("Rewarded")->AddComponent<HeldRewarded>();
  ProgressionNode* node = Node("forge", {10, 30});
  auto* pad = MakePad<ModelUpgradeTrigger>(node);

  // The wallet is empty in this test, so the rewarded path is the only way to pay.
  rewarded->Ready().SetValue(false);
  Enter(pad);
  EXPECT_FALSE(pad->CanPay().Value());
  Stand(pad, 3.1f);
  EXPECT_TRUE(rewarded->pending.empty()) << "not ready: no advertisement, no free level";

  rewarded->Ready().SetValue(true);
  Enter(pad);
  Stand(pad, 3.1f);
  ASSERT_EQ(rewarded->pending.size(), 1u);
  // The level arrives with the reward, not with the request, together with the bonus of 3 coins.
  rewarded->Deliver();
  EXPECT_EQ(node->NodeLevel().Value(), 1);
  EXPECT_EQ(Coins(), 3) << "a quarter of 10, rounded up";

  Enter(pad);
  Stand(pad, 3.1f);
  ASSERT_EQ(rewarded->pending.size(), 1u);
  // This takes the node to its last level while a reward is pending. Had the bonus been paid
  // regardless, a quarter of 30, rounded up to 8, would have lifted the coins from 3 to 11.
  ASSERT_TRUE(node->Upgrade()) << "maxed by another path before the reward arrives";
  rewarded->Deliver();
  EXPECT_EQ(node->NodeLevel().Value(), 2);
  EXPECT_EQ(Coins(), 3) << "no bonus without the upgrade";
}

TEST_F(ModelUpgradeTriggerTest, APartialPadPaysUnitsIntoItsStoredAccountAndUpgradesWhenFull) {
  ProgressionNode* node = Node("mill", {10, 40});
  wallet->Receive(coin, 3);
  auto* pad = MakePad<ModelUpgradeTriggerPartial>(node);
  Enter(pad);
  Stand(pad, 4 * kDt);  // the first Stay compares with the position of the previous visit
  Stand(pad, 10 * kDt);
  // All 3 coins have moved from the wallet to the account, leaving 10 - 3 = 7 to pay and a
  // progress of 3/10. The stored key joins "upgrade_", the node's guid and the coin.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(pad->Account()->GetBalance(coin).Value(), 3);
  EXPECT_EQ(pad->UpgradeLabel().Value(), "7<sprite name=coin>");
  EXPECT_FLOAT_EQ(pad->UpgradeProgress().Value(), 0.3f);
  EXPECT_EQ(PlayerPrefs::GetInt("upgrade_millcoin", -1), 3);

  // The first pad is removed at once, so the new one can know of the 3 coins only through
  // PlayerPrefs.
  engine::Object::DestroyImmediate(pad->gameObject());
  auto* again = MakePad<ModelUpgradeTriggerPartial>(node);
  EXPECT_EQ(again->UpgradeLabel().Value(), "7<sprite name=coin>") << "payments survive a restart";
  wallet->Receive(coin, 100);
  Enter(again);
  Stand(again, 0.5f);
  EXPECT_EQ(node->NodeLevel().Value(), 1);
  EXPECT_LT(again->PayStep(), 1.5f) << "restarted at 1 after the upgrade";
  EXPECT_GT(again->Account()->GetBalance(coin).Value(), 0) << "still inside: paying toward the next level";
}

TEST_F(ModelUpgradeTriggerTest, APartialPadRefundsItsAccountWhenItsNodeIsMaxedByAnotherPath) {
  ProgressionNode* node = Node("mill", {10});
  wallet->Receive(coin, 4);
  auto* pad = MakePad<ModelUpgradeTriggerPartial>(node);
  Enter(pad);
  Stand(pad, 0.5f);
  ASSERT_EQ(pad->Account()->GetBalance(coin).Value(), 4);

  // No frame passes between this upgrade and the checks, so the refund happens inside the level
  // change. The stored balance must go to 0 with it, or the same 4 coins would come back after a
  // restart.
  ASSERT_TRUE(node->Upgrade());
  EXPECT_EQ(Coins(), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("upgrade_millcoin", -1), 0);
  EXPECT_EQ(pad->UpgradeLabel().Value(), "6<sprite name=coin>") << "labels keep their last values at the maximum";
  // Leaving and entering again shows that a fresh visit to a maxed node offers nothing.
  pad->ChannelTrigger().Invoke(Signal(TriggerState::Exit));
  Enter(pad);
  EXPECT_FALSE(pad->UpgradeVisible().Value());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Progression
