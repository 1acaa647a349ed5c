/*
 * Tests the upgrade window from its data list down to the buttons on its cards. Show takes a list
 * of groups and builds header and card rows from templates for what is unlocked, and Refresh
 * throws those rows away and builds new ones. A buy or a reward goes from the card to the node,
 * and a buy is followed by a delayed refresh. Card pointers therefore go stale after a rebuild,
 * and the tests fetch them again through FirstCard.
 */
#include "ZorrelCommons/Runtime/Progression/ModelUILevelProgression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Progression/UpgradeFixture.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionCard.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionHeader.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionUITrigger.h"

namespace ZorrelCommons::Runtime::Progression {
namespace {

using Triggers::TriggerState;

class ModelUILevelProgressionTest : public UpgradeFixture {
 protected:
  // Both row types are registered before their templates are made, and the window has its parent
  // and templates before a test calls Show.
  ModelUILevelProgressionTest() {
    auto& registry = world.Service<engine::TypeRegistry>();
    registry.Component<ProgressionCard>("ProgressionCard");
    registry.Component<ProgressionHeader>("ProgressionHeader");
    auto& assets = world.Service<engine::AssetDatabase>();
    window = engine::GameObject::Create("Window")->AddComponent<ModelUILevelProgression>();
    window->listParent = engine::GameObject::Create("List", window->transform())->transform();
    window->cardTemplate = assets.CreateTemplate("card", "Card")->AddComponent<ProgressionCard>();
    window->headerTemplate = assets.CreateTemplate("header", "Header")->AddComponent<ProgressionHeader>();
    list = assets.Add("list", std::make_unique<DataProgressionCardList>()).Get();
    list->titleLabel = "Upgrades";
  }

  // Appends to the list only. The window picks the group up at its next Show or Refresh. The
  // node's guid becomes the card title.
  void Group(const std::string& header, const std::vector<ProgressionNode*>& nodes) {
    DataProgressionCardGroup group;
    group.headerLabel = header;
    for (ProgressionNode* node : nodes) group.cards.push_back(DataProgressionCard{{}, node->guid, "about " + node->guid, node});
    list->groups.push_back(group);
  }

  // Each row: "H:<label>" or "C:<title>".
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const auto& row : window->Cards()) {
      // A row whose object is gone leaves an empty reference, which must be skipped before
      // GetComponent.
      if (!row.Get()) continue;
      if (auto* header = row->GetComponent<ProgressionHeader>()) out.push_back("H:" + header->HeaderLabel().Value());
      if (auto* card = row->GetComponent<ProgressionCard>()) out.push_back("C:" + card->Title().Value());
    }
    return out;
  }

  // Skips headers and returns null when no card is showing. Call it again after each rebuild.
  ProgressionCard* FirstCard() const {
    for (const auto& row : window->Cards())
      if (row.Get())
        if (auto* card = row->GetComponent<ProgressionCard>()) return card;
    return nullptr;
  }

  ModelUILevelProgression* window = nullptr;
  DataProgressionCardList* list = nullptr;
};

TEST_F(ModelUILevelProgressionTest, RowsShowUnlockedGroupsAndCardsOnly) {
  ProgressionNode* root = Node("root", {5});
  // Both cards need root at level 1 and root is at 0, so the group loses its header as well. In
  // the next group only root is open, and its title "root 1" names the level that comes next, not
  // the current 0.
  Group("Locked", {Node("a", {1}, root), Node("b", {1}, root)});
  Group("Mixed", {root, Node("c", {1}, root)});
  window->Show(list);
  EXPECT_TRUE(window->Visible().Value());
  EXPECT_EQ(window->TitleLabel().Value(), "Upgrades");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"H:Mixed", "C:root 1"}));

  ProgressionNode* lone = Node("lone", {1}, root);
  list->groups = {};
  Group("Only locked", {lone});
  window->Refresh();
  EXPECT_TRUE(Rows().empty()) << "only the title";
  // The two children are the old header and card. Destruction waits for the end of the frame, so
  // Rows is already empty while the transforms are still attached.
  EXPECT_EQ(window->listParent->childCount(), 2) << "the old rows go at the end of the frame";
  Frame(kDt, kDt);
  EXPECT_EQ(window->listParent->childCount(), 0);
}

TEST_F(ModelUILevelProgressionTest, ACardShowsLevelCostAndButtonsAndMaxAtTheTop) {
  ProgressionNode* node = Node("drill", {1, 2, 3, 4, 5});
  // Upgrade takes no payment, since the wallet is still empty here. The node is then at level 2,
  // so the title names level 3 and the cost is the third entry, 3 coins, which the wallet is given
  // exactly.
  ASSERT_TRUE(node->Upgrade() && node->Upgrade());
  wallet->Receive(coin, 3);
  Group("Tools", {node});
  window->Show(list);
  ProgressionCard* card = FirstCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Title().Value(), "drill 3");
  EXPECT_EQ(card->LevelLabel().Value(), "2/5");
  EXPECT_EQ(card->CostLabel().Value(), "3<sprite name=coin>");
  EXPECT_TRUE(card->BuyVisible().Value());
  EXPECT_FALSE(card->RwVisible().Value()) << "no rewarded facade";

  ASSERT_TRUE(node->Upgrade() && node->Upgrade() && node->Upgrade());
  window->Refresh();
  card = FirstCard();
  EXPECT_EQ(card->LevelLabel().Value(), "5/5");
  EXPECT_EQ(card->CostLabel().Value(), "MAX");
  EXPECT_FALSE(card->BuyVisible().Value());
  EXPECT_FALSE(card->RwVisible().Value());
}

TEST_F(ModelUILevelProgressionTest, EachBuyChecksLevelAndPaymentAgainAndRefreshesAfter100Ms) {
  ProgressionNode* node = Node("drill", {4, 4, 4});
  wallet->Receive(coin, 6);
  Group("Tools", {node});
  window->Show(list);
  ProgressionCard* card = FirstCard();
  // The first click pays 4 of the 6 coins. The second reaches the same card, because the rebuild
  // has not happened yet, so the click itself has to check the 2 coins left against the next price
  // of 4.
  card->BtnBuy().Invoke();
  card->BtnBuy().Invoke();
  EXPECT_EQ(node->NodeLevel().Value(), 1) << "the second click found the wallet short";
  EXPECT_EQ(Coins(), 2);
  EXPECT_EQ(FirstCard(), card);
  // Five frames of 1/60 second make about 83 ms, and three more bring it to about 133 ms, past the
  // 100 ms wait.
  for (int i = 0; i < 5; ++i) Frame(kDt, kDt);
  EXPECT_EQ(FirstCard(), card) << "not before 100 ms";
  for (int i = 0; i < 3; ++i) Frame(kDt, kDt);
  ASSERT_NE(FirstCard(), card);
  EXPECT_EQ(FirstCard()->LevelLabel().Value(), "1/3");
  EXPECT_FALSE(FirstCard()->BuyVisible().Value());
}

TEST_F(ModelUILevelProgressionTest, AWaitThatEndsAfterTheWindowIsGoneDoesNothing) {
  ProgressionNode* node = Node("drill", {1, 1});
  wallet->Receive(coin, 5);
  Group("Tools", {node});
  window->Show(list);
  FirstCard()->BtnBuy().Invoke();
  // The window goes while the refresh from the buy is still waiting. Ten frames, about 167 ms,
  // carry the wait past its end, where it must not touch the destroyed window. The level bought
  // before stays.
  engine::Object::Destroy(window->gameObject());
  for (int i = 0; i < 10; ++i) Frame(kDt, kDt);
  EXPECT_EQ(node->NodeLevel().Value(), 1);
}

TEST_F(ModelUILevelProgressionTest, TheRewardedButtonNeedsAReadyFacadeAndItsRewardIsCheckedOnArrival) {
  auto* rewarded = engine::GameObject::Create("Rewarded")->AddComponent<HeldRewarded>();
  ProgressionNode* node = Node("drill", {50});
  Group("Tools", {node});

  // HeldRewarded starts out ready, so it is switched off before the first Show.
  rewarded->Ready().SetValue(false);
  window->Show(list);
  EXPECT_FALSE(FirstCard()->RwVisible().Value());
  // Invoking the hidden button directly shows that the click checks readiness itself and does not
  // rely on the view.
  FirstCard()->BtnRewarded().Invoke();
  EXPECT_TRUE(rewarded->pending.empty());

  rewarded->Ready().SetValue(true);
  window->Refresh();
  EXPECT_TRUE(FirstCard()->RwVisible().Value());
  // Both requests are accepted while the node still has its single step. Deliver runs both
  // callbacks: the first takes the step, the second must find nothing left. The wallet stays at 0,
  // so this path neither charges the price of 50 nor pays a bonus.
  FirstCard()->BtnRewarded().Invoke();
  FirstCard()->BtnRewarded().Invoke();
  ASSERT_EQ(rewarded->pending.size(), 2u);
  rewarded->Deliver();
  EXPECT_EQ(node->NodeLevel().Value(), 1) << "the second reward found the node at its maximum";
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ModelUILevelProgressionTest, WalkingInOpensTheWindowOnlyItsButtonClosesIt) {
  Group("Tools", {Node("drill", {1})});
  auto* trigger = engine::GameObject::Create("Board")->AddComponent<ProgressionUITrigger>();
  trigger->content = list;
  trigger->ChannelVisit().Invoke(Signal(TriggerState::Enter));
  EXPECT_TRUE(window->Visible().Value());
  EXPECT_EQ(window->Content(), list);
  // Stay and Exit signals must leave the window as it is, so a player who steps off the board can
  // go on reading it.
  trigger->ChannelVisit().Invoke(Signal(TriggerState::Stay));
  trigger->ChannelVisit().Invoke(Signal(TriggerState::Exit));
  EXPECT_TRUE(window->Visible().Value());
  window->BtnClose().Invoke();
  EXPECT_FALSE(window->Visible().Value());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Progression
