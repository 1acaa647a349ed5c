/*
 * Checks the quest conditions that read stacking objects: the amount in a batch, the items of a
 * pile in total or of one kind, and the merger cells that hold a given kind. Quests are polled
 * directly through Done, with no queue in between. Where a quest has a comparison mode, a value
 * outside the three known ones must be reported by Validate, and Done is expected to throw on it.
 */
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestStack.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestMergerCondition.h"
#include "ZorrelCommons/Runtime/Stacking/MergerCell.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ZorrelCommons/Stacking/StackingFixture.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {
namespace {

class QuestStackTest : public Stacking::StackingFixture {};

TEST_F(QuestStackTest, ABatchQuestComparesTheAmountByModeAndInvert) {
  Stacking::ModelStackableBatch* batch = Batch(Kind("wood"), {}, 10);
  auto* quest = engine::GameObject::Create("Quest")->AddComponent<QuestStackableBatch>();
  quest->batch = batch;
  // The count keeps its default of 0, so Max asks for amount <= 0: true with no items, false with
  // the one spawned below. Setting invert then turns that false into true.
  quest->mode = ComparsionMode::Max;
  EXPECT_TRUE(quest->Done()) << "Max 0: done while empty";
  batch->Spawn(batch->transform());
  EXPECT_FALSE(quest->Done());
  quest->invert = true;
  EXPECT_TRUE(quest->Done());
  // invert is still set: 1 >= 1 holds under Min, so the inverted answer is false.
  quest->mode = ComparsionMode::Min;
  quest->count = 1;
  EXPECT_FALSE(quest->Done());
}

TEST_F(QuestStackTest, AModeOutsideTheThreeFailsTheLoadAndThePoll) {
  auto* batchQuest = engine::GameObject::Create("Batch")->AddComponent<QuestStackableBatch>();
  auto* pileQuest = engine::GameObject::Create("Pile")->AddComponent<QuestStackComparsion>();
  EXPECT_EQ(batchQuest->Validate(), "");
  // A scoped enum can hold a value that none of its enumerators names. 3 and -1 try both sides of
  // the valid range.
  batchQuest->mode = static_cast<ComparsionMode>(3);
  pileQuest->mode = static_cast<ComparsionMode>(-1);
  EXPECT_NE(batchQuest->Validate().find("field 'mode'"), std::string::npos);
  EXPECT_NE(pileQuest->Validate().find("field 'mode'"), std::string::npos);
  // Caught by hand because the message is compared too. FAIL keeps a Done that returns quietly
  // from passing.
  try {
    pileQuest->Done();
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Inconsistent state!");
  }
}

TEST_F(QuestStackTest, APileQuestCountsItsItemsOfOneKind) {
  Stacking::StackableDefinition* wood = Kind("wood");
  Stacking::StackableDefinition* gold = Kind("gold");
  Stacking::ModelStack* pile = Pile({}, 10);
  auto* counting = engine::GameObject::Create("Count")->AddComponent<QuestStackCount>();
  counting->stack = pile;
  counting->definition = wood;
  counting->count = 2;
  auto* comparing = engine::GameObject::Create("Compare")->AddComponent<QuestStackComparsion>();
  comparing->stack = pile;
  comparing->mode = ComparsionMode::Exact;
  comparing->count = 3;
  // Two wood and one gold: the quest with a definition counts 2, the one without compares the
  // whole pile of 3.
  for (Stacking::StackableDefinition* kind : {wood, gold, wood}) pile->Append(kind->Spawn());
  Run(1);
  EXPECT_EQ(counting->Current(), 2);
  EXPECT_TRUE(counting->Done());
  EXPECT_TRUE(comparing->Done());
}

TEST_F(QuestStackTest, AMergerQuestCountsTheCellsHoldingItsKind) {
  Stacking::StackableDefinition* gem = Kind("gem");
  Stacking::StackableDefinition* rock = Kind("rock");
  engine::GameObject* station = engine::GameObject::Create("Merger");
  auto* merger = station->AddComponent<Stacking::ModelStackableMerger>();
  // The null leaves one cell empty, so the four cells hold gem, rock, gem and nothing. It needs
  // the cast because the elements of a braced list must share one type.
  for (Stacking::StackableDefinition* kind : {gem, rock, gem, static_cast<Stacking::StackableDefinition*>(nullptr)}) {
    auto* cell = engine::GameObject::Create("Cell", station->transform())->AddComponent<Stacking::MergerCell>();
    if (kind) cell->Push(kind->Spawn());
  }
  auto* quest = engine::GameObject::Create("Quest")->AddComponent<QuestMergerCondition>();
  quest->merger = merger;
  quest->requiredDefinition = gem;
  quest->amount = 2;
  EXPECT_TRUE(quest->Done());
  // Two cells match, so Min with an amount of 3 asks for 2 >= 3 and fails.
  quest->mode = ComparsionMode::Min;
  quest->amount = 3;
  EXPECT_FALSE(quest->Done());
  quest->mode = static_cast<ComparsionMode>(7);
  EXPECT_NE(quest->Validate().find("field 'mode'"), std::string::npos);
  EXPECT_THROW(quest->Done(), std::logic_error);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
