/*
 * Covers the stations that make or sell goods: producers working on a timer, the delivery car that
 * gates one, converters that turn input sets into results, a showcase, and a buyer that pays in
 * coins. Most are assembled on an inactive object and switched on once their fields are set,
 * because activation passes level data on to the batches as capacity. Time is driven by Run and
 * Frame. Trigger and buyer channels are invoked directly, so one call stands for one event or one
 * pass and no colliders are involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestLootableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/BuyerConfiguration.h"
#include "ZorrelCommons/Runtime/Stacking/ModelDeliveryCar.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBuyer.h"
#include "ZorrelCommons/Runtime/Stacking/ModelShowcase.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableAutoConverter.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableConverter.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableSource.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Stacking/StackingFixture.h"

namespace ZorrelCommons::Runtime::Stacking {
namespace {

using Triggers::SignalTrigger;
using Triggers::TriggerState;

class ProductionTest : public StackingFixture {
 protected:
  // A producer at building level `level`, its table one level long at index `level`.
  ModelStackableSource* Producer(ModelStackableBatch* batch, int level, StackableSourceLevel data, int initialCount = 0) {
    engine::GameObject* go = engine::GameObject::Create("Producer");
    // The producer applies its level, sets the batch's capacity and adds the first stock on
    // activation, so the fields below must be complete before that.
    go->SetActive(false);
    auto* producer = go->AddComponent<ModelStackableSource>();
    producer->node = Node("producer" + std::to_string(++made), level);
    producer->channel.node = producer->node;
    // The table is indexed by level and so needs level + 1 entries: level 1 gets two, level 0 gets
    // one. All of them hold the same data.
    producer->channel.levels.assign(static_cast<size_t>(level + 1), data);
    producer->batch = batch;
    producer->spawnPoint = go->transform();
    producer->initialCount = initialCount;
    go->SetActive(true);
    return producer;
  }

  // Returns the converter still inactive, so that a test can fill in its inputs and then activate
  // it. An operator level of 0 means that nobody works it.
  ModelStackableConverter* Converter(ModelStackableBatch* result, float duration, int operatorLevel) {
    engine::GameObject* go = engine::GameObject::Create("Converter");
    go->SetActive(false);
    auto* converter = go->AddComponent<ModelStackableConverter>();
    converter->node = Node("converter" + std::to_string(++made), 1);
    converter->channel.node = converter->node;
    // The node stands at level 1, so entry 1 is the one in use and entry 0 is only a filler that
    // keeps the index right.
    converter->channel.levels = {{}, StackableConverterLevel{duration, 1}};
    converter->channelOperator.node = Node("operator" + std::to_string(made), operatorLevel);
    converter->result = result;
    converter->conversionPoint = go->transform();
    return converter;
  }

  void Fill(ModelStackableBatch* batch, int count) {
    for (int i = 0; i < count; ++i) batch->Spawn(batch->transform());
  }

  // Only the state is filled in, which is enough to play entering, staying and leaving the area
  // without a moving body.
  static SignalTrigger Signal(TriggerState state) { return SignalTrigger{{}, {}, state}; }

  // Counts up with each producer and converter so that their nodes get different names within a
  // test.
  int made = 0;
};

TEST_F(ProductionTest, AProducerFillsItsBatchOneItemPerCooldownAndResumesItsTimer) {
  StackableDefinition* wood = Kind("wood");
  ModelStackableBatch* batch = Batch(wood, {}, 0);
  // The level data reads as a capacity of 6 and a cooldown of 2 s, and the last argument is a
  // stock of 2 to start with. The batch is created with capacity 0 and gets its 6 from the
  // producer.
  ModelStackableSource* producer = Producer(batch, 1, {6, 2.0f}, 2);
  EXPECT_EQ(batch->Capacity().Value(), 6);
  EXPECT_EQ(batch->Amount().Value(), 2) << "the start-up stock";
  // The count is used up once the stock has been laid out, so a later activation would have
  // nothing left to add.
  EXPECT_EQ(producer->initialCount, 0);

  Run(1.9f);
  EXPECT_EQ(batch->Amount().Value(), 2);
  Run(0.2f);
  EXPECT_EQ(batch->Amount().Value(), 3);
  // Three items are missing and take about 6 s. The rest of the 20 s shows that the producer stops
  // at capacity and reports that it is idle.
  Run(20);
  EXPECT_EQ(batch->Amount().Value(), 6);
  EXPECT_FALSE(producer->IsWork().Value());

  batch->Pop()->Remove();
  // Read before the frame, so that the check can tell a timer going on by one default step of 0.02
  // s from one that starts again at 0.
  const float kept = producer->Timer();
  Frame();
  EXPECT_NEAR(producer->Timer(), kept + 0.02f, 1e-4f) << "the timer goes on from where it stopped";

  ModelStackableBatch* idle = Batch(wood, {5, 0, 0}, 0);
  // At level 0 neither the stock of 3 nor the short cooldown of 0.1 s may put anything into the
  // batch.
  Producer(idle, 0, {6, 0.1f}, 3);
  Run(1);
  EXPECT_EQ(idle->Amount().Value(), 0) << "level 0: switched off";
}

TEST_F(ProductionTest, ADeliveryCarLetsItsProducerWorkOnlyWhileParkedAndRestartsOnlyOnARealLevelChange) {
  StackableDefinition* wood = Kind("wood");
  ModelStackableBatch* batch = Batch(wood, {}, 0);
  ModelStackableSource* producer = Producer(batch, 1, {100, 1.0f});
  engine::GameObject* go = engine::GameObject::Create("Car");
  go->SetActive(false);
  auto* car = go->AddComponent<ModelDeliveryCar>();
  car->node = Node("car", 1);
  car->source = producer;
  car->car = engine::GameObject::Create("Truck", go->transform())->transform();
  // Without a random delay at the start, the times in this test are exact enough to check each
  // phase.
  car->initialDelaySpread = 0;
  car->outPos = {0, 0, 20};
  go->SetActive(true);
  EXPECT_TRUE(producer->Muted());

  Run(5.5f);  // 5 s driving in, then the gate
  EXPECT_TRUE(car->GateOpen().Value());
  EXPECT_FALSE(car->TruckOpen().Value());
  EXPECT_EQ(batch->Amount().Value(), 0);
  // The truck opens only after the gate has, and the producer is muted until then, which is why
  // the batch was still empty at 5.5 s.
  Run(1);
  EXPECT_TRUE(car->TruckOpen().Value());
  EXPECT_FALSE(producer->Muted());

  // Touch notifies the listeners although the value is the same. A car that restarted on every
  // notification would shut the truck and mute its producer again.
  car->node->NodeLevel().Touch();  // as a parent's unlock check does
  EXPECT_TRUE(car->TruckOpen().Value()) << "an unchanged level does not restart the cycle";
  EXPECT_FALSE(producer->Muted());
  Run(10);
  EXPECT_TRUE(producer->Muted());
  const int delivered = batch->Amount().Value();
  // One item a second over about ten seconds gives 9 or 10, depending on where the producer's
  // timer stands when the window opens and closes.
  EXPECT_GE(delivered, 9) << "ten seconds of work, one item a second";
  EXPECT_LE(delivered, 10);

  // Dropping to level 0 ends the cycle at once: the producer is muted, the gate shuts and the
  // truck is back at its outer position before another frame runs.
  car->node->NodeLevel().SetValue(0);
  EXPECT_TRUE(producer->Muted());
  EXPECT_FALSE(car->GateOpen().Value());
  EXPECT_EQ(car->car->localPosition(), (engine::Vector3{0, 0, 20}));
  Run(30);
  EXPECT_EQ(batch->Amount().Value(), delivered);
}

TEST_F(ProductionTest, AConverterLoadsAWholeSetThenWorksByOperatorOrByThePlayerStandingInItsArea) {
  StackableDefinition* wood = Kind("wood");
  StackableDefinition* stone = Kind("stone");
  StackableDefinition* plank = Kind("plank");
  ModelStackableBatch* woods = Batch(wood, {}, 10);
  ModelStackableBatch* stones = Batch(stone, {2, 0, 0}, 10);
  ModelStackableBatch* planks = Batch(plank, {4, 0, 0}, 10);
  ModelStackableConverter* converter = Converter(planks, 2.0f, 0);
  // Each input names a batch, the number of items in one set, and the capacity the batch is given
  // on activation.
  converter->source = {{woods, 2, 5}, {stones, 1, 3}};
  converter->gameObject()->SetActive(true);
  EXPECT_EQ(woods->Capacity().Value(), 5);
  EXPECT_EQ(stones->Capacity().Value(), 3);

  // Three woods are more than the two needed, yet none is taken while stone is lacking. Once a
  // stone arrives, the set leaves 3 - 2 = 1 wood and 1 - 1 = 0 stones.
  Fill(woods, 3);
  Frame();
  EXPECT_FALSE(converter->IsLoaded().Value()) << "no stone yet";
  Fill(stones, 1);
  Frame();
  EXPECT_TRUE(converter->IsLoaded().Value());
  EXPECT_EQ(woods->Count(), 1);
  EXPECT_EQ(stones->Count(), 0);

  Run(5);
  EXPECT_EQ(planks->Count(), 0) << "no operator and nobody in the area";
  converter->ChannelHitbox().Invoke(Signal(TriggerState::Enter));
  // Each signal adds 0.02 s of work, so 50 of them make 1 s, half of the 2 s conversion. No frame
  // runs in between: the signals alone drive the progress.
  for (int i = 0; i < 50; ++i) converter->ChannelHitbox().Invoke(Signal(TriggerState::Stay));
  EXPECT_NEAR(converter->Progress().Value(), 0.5f, 1e-4f);
  converter->ChannelHitbox().Invoke(Signal(TriggerState::Exit));
  EXPECT_EQ(converter->Progress().Value(), 0.0f) << "leaving restarts the conversion";

  // Raising the operator's level lets the conversion run on its own, with nobody in the area.
  // Afterwards one wood and no stone remain, so no second set is loaded.
  converter->channelOperator.node->NodeLevel().SetValue(1);
  Run(2.1f);
  EXPECT_EQ(planks->Count(), 1);
  EXPECT_FALSE(converter->IsLoaded().Value());
}

TEST_F(ProductionTest, AConverterAddsUpABatchListedTwiceAndPutsBackASetItCannotTakeWhole) {
  StackableDefinition* wood = Kind("wood");
  StackableDefinition* stone = Kind("stone");
  ModelStackableBatch* woods = Batch(wood, {}, 10);
  ModelStackableBatch* stones = Batch(stone, {2, 0, 0}, 10);
  ModelStackableBatch* out = Batch(Kind("plank"), {4, 0, 0}, 10);
  ModelStackableConverter* converter = Converter(out, 1.0f, 1);
  converter->source = {{woods, 2, 10}, {woods, 1, 10}, {stones, 2, 10}};
  converter->gameObject()->SetActive(true);

  // Two woods satisfy either wood entry on its own, but not the sum of 2 + 1. Checking the entries
  // one by one would wrongly load this set.
  Fill(woods, 2);
  Fill(stones, 2);
  Frame();
  EXPECT_FALSE(converter->IsLoaded().Value()) << "wood is asked for twice: 3 in all";
  EXPECT_EQ(woods->Count(), 2);

  Fill(woods, 1);
  // Destroys a stone directly, without popping it, so one live stone is left where two are asked
  // for. Wood stands first in the list and can already be taken when the stones fall short, so all
  // 3 woods have to be back in their batch afterwards.
  engine::Object::DestroyImmediate(stones->ItemAt(0)->gameObject());
  Frame();
  EXPECT_FALSE(converter->IsLoaded().Value());
  EXPECT_EQ(woods->Count(), 3) << "what was taken went back";
  EXPECT_EQ(out->Count(), 0);
}

TEST_F(ProductionTest, AConverterNeedsInputsAndADurationOfNothingCompletesAtOnce) {
  ModelStackableBatch* out = Batch(Kind("plank"), {4, 0, 0}, 10);
  ModelStackableConverter* converter = Converter(out, 0.0f, 0);
  EXPECT_NE(converter->Validate().find("at least one input"), std::string::npos);
  ModelStackableBatch* woods = Batch(Kind("wood"), {}, 10);
  // An input asking for 0 items would be satisfied at all times. Validate reports it, and the
  // active converter must still produce nothing from it.
  converter->source = {{woods, 0, 10}};
  EXPECT_NE(converter->Validate().find("input 0 must ask for at least one item"), std::string::npos);
  converter->gameObject()->SetActive(true);
  Run(1);
  EXPECT_EQ(out->Count(), 0) << "no production from nothing";

  converter->source = {{woods, 1, 10}};
  EXPECT_EQ(converter->Validate(), "");
  Fill(woods, 1);
  Frame();
  converter->ChannelHitbox().Invoke(Signal(TriggerState::Enter));
  // With a duration of 0, dividing the elapsed time by it would give NaN or infinity. The first
  // signal completes the item, and the progress goes back to a plain 0.
  converter->ChannelHitbox().Invoke(Signal(TriggerState::Stay));
  EXPECT_EQ(out->Count(), 1);
  EXPECT_FALSE(std::isnan(converter->Progress().Value()));
  EXPECT_EQ(converter->Progress().Value(), 0.0f);
}

TEST_F(ProductionTest, AnAutoConverterFillsItsOutputToTheRoundedDownCapacity) {
  ModelStackableBatch* out = Batch(Kind("coal"), {}, 0);
  engine::GameObject* go = engine::GameObject::Create("Kiln");
  go->SetActive(false);
  auto* kiln = go->AddComponent<ModelStackableAutoConverter>();
  kiln->node = Node("kiln", 1);
  kiln->channel.node = kiln->node;
  // The second value is the capacity, cut down to a whole number: 4.9 gives 4 and is not rounded
  // to 5. At 0.5 s an item, the 10 s below would be enough for 20.
  kiln->channel.levels = {{}, StackableConverterLevel{0.5f, 4.9f}};
  kiln->result = out;
  go->SetActive(true);
  EXPECT_EQ(out->Capacity().Value(), 4);
  EXPECT_EQ(kiln->ConversionTime(), 0.5f);
  Run(10);
  EXPECT_EQ(out->Count(), 4);
  EXPECT_FALSE(kiln->IsWork().Value());
}

TEST_F(ProductionTest, AShowcaseGivesItsBatchItsCapacity) {
  ModelStackableBatch* shelf = Batch(Kind("gem"), {}, 0);
  engine::GameObject* go = engine::GameObject::Create("Showcase");
  go->SetActive(false);
  auto* showcase = go->AddComponent<ModelShowcase>();
  showcase->batch = shelf;
  showcase->capacity = 7;
  go->SetActive(true);
  EXPECT_EQ(shelf->Capacity().Value(), 7);
  // Activation also enters the showcase in the locator, so that other code can find it by type.
  EXPECT_TRUE(ZorrelCore::DependencyManagement::Locator::Filter<ModelShowcase>().Contains(showcase));
}

class BuyerTest : public ProductionTest {
 protected:
  BuyerTest() : wood(Kind("wood")), gold(Kind("gold")) {
    world.Service<engine::TypeRegistry>().Component<Looting::ModelLootable>("ModelLootable");
    auto& assets = world.Service<engine::AssetDatabase>();
    auto coin = std::make_unique<Looting::LootableDefinition>();
    coin->guid = "coin";
    coin->lootTemplate = assets.CreateTemplate("coin-pickup", "Coin")->AddComponent<Looting::ModelLootable>();
    coins = assets.Add("coin", std::move(coin)).Get();
    auto prices = std::make_unique<BuyerConfiguration>();
    // Wood is listed twice, at 2 and at 9, to show that the first matching entry sets the price.
    prices->formulas = {{wood, 2}, {gold, 5}, {wood, 9}};
    config = assets.Add("prices", std::move(prices)).Get();
    buyer = engine::GameObject::Create("Buyer")->AddComponent<ModelStackableBuyer>();
    buyer->config = config;
  }

  // The heap is kept out of the constructor so that a test can first try a buyer with nowhere to
  // put its coins. The buyer finds a heap added under it later on its next pass.
  Looting::ModelLootableBatch* Heap() {
    auto* heap = engine::GameObject::Create("Coins", buyer->transform())->AddComponent<Looting::ModelLootableBatch>();
    heap->definition = coins;
    return heap;
  }

  ModelStack* Carrying(std::vector<StackableDefinition*> kinds) {
    ModelStack* pile = Pile({5, 0, 0}, 10);
    for (StackableDefinition* kind : kinds) pile->Append(kind->Spawn());
    // Half a second is enough for all flights to land, and only landed items can be sold.
    Run(0.5f);
    return pile;
  }

  StackableDefinition* wood;
  StackableDefinition* gold;
  Looting::LootableDefinition* coins = nullptr;
  BuyerConfiguration* config = nullptr;
  ModelStackableBuyer* buyer = nullptr;
};

TEST_F(BuyerTest, EachPassSellsTheLowestBoughtItemAtItsFirstPrice) {
  Looting::ModelLootableBatch* heap = Heap();
  // From the bottom up the pile holds stone, gold and wood. The first pass skips the stone and
  // pays 5 for the gold, the second adds 2 for the wood, and the third finds nothing to buy.
  ModelStack* pile = Carrying({Kind("stone"), gold, wood});
  buyer->ChannelStack().Invoke(pile);
  EXPECT_EQ(heap->Amount().Value(), 5) << "the gold, lowest of what is bought";
  EXPECT_EQ(pile->Count(), 2);
  buyer->ChannelStack().Invoke(pile);
  EXPECT_EQ(heap->Amount().Value(), 7) << "wood at its first price";
  buyer->ChannelStack().Invoke(pile);
  EXPECT_EQ(pile->Count(), 1) << "the stone is not bought";
  EXPECT_EQ(heap->Amount().Value(), 7);

  // The quest that watches a heap counts the coins it shows.
  auto* quest = engine::GameObject::Create("Quest")->AddComponent<QuestQueue::Quests::QuestLootableBatch>();
  quest->batch = heap;
  quest->mode = ZorrelCore::MVVM::ViewModels::ComparsionMode::Min;
  // In Min mode the amount has to reach the count: 7 coins meet a count of 7, and inverting the
  // condition turns the same state into not done.
  quest->count = 7;
  EXPECT_TRUE(quest->Done());
  quest->invert = true;
  EXPECT_FALSE(quest->Done());
}

TEST_F(BuyerTest, NoItemIsTakenWithoutACoinHeapOrForAPriceOfNothing) {
  ModelStack* pile = Carrying({wood});
  buyer->ChannelStack().Invoke(pile);
  EXPECT_EQ(pile->Count(), 1) << "no heap to pay into";

  Looting::ModelLootableBatch* heap = Heap();
  // A price of 0 is reported by Validate and also keeps the sale from happening, so the pile never
  // gives an item away for nothing.
  config->formulas = {{wood, 0}};
  EXPECT_NE(config->Validate().find("formula 0 needs a price above 0"), std::string::npos);
  buyer->ChannelStack().Invoke(pile);
  EXPECT_EQ(pile->Count(), 1);
  EXPECT_EQ(heap->Amount().Value(), 0);
  config->formulas = {{wood, 3}};
  EXPECT_EQ(config->Validate(), "");
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Stacking
