// The framework sample booted in-process as the runner boots it, with the right arrow held through
// the Meadow into the Quarry: there the walker's bag loads crates from one batch in passing, leaves
// two at the forge, which merges them into a block, and unloads the rest into another batch before
// the exit, while a hired worker ferries stones to a cart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "Engine/Content/Content.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Core.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"
#include "ZorrelCommons/Runtime/Stacking/MergerCell.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackWorker.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableMerger.h"

namespace ZorrelCommons::Runtime::Stacking {
namespace {

// The frame limits below count in this step: 900 frames are 15 simulated seconds and 1500 are 25.
constexpr float kDt = 1.0f / 60.0f;

// A missing active scene counts as not being in the Quarry, so the loops can ask after any tick.
bool InQuarry() {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene && scene->name() == "Quarry";
}

TEST(SampleStackingTest, TheWalkerCarriesCratesBetweenBatchesAndAWorkerFerriesStonesInTheQuarry) {
  engine::PrefsScope prefs;
  auto world = std::make_unique<engine::World>(0);
  engine::Random::InitState(0);
  RegisterFrameworkTypes(world->Service<engine::TypeRegistry>());
  engine::SceneManager::SetBuildList(engine::LoadBuildList(std::string(ZORREL_CONTENT_DIR) + "/FrameworkSample"));
  engine::Application::ResetQuitRequest();
  engine::SceneManager::LoadScene(0);
  world->Service<engine::InputState>().PressKey(engine::KeyCode::RightArrow);

  // The counter runs on into the Quarry loop, so 1500 caps the whole walk: a Meadow crossing of
  // 600 frames leaves 900 for the Quarry.
  int frames = 0;
  for (; frames < 900 && !InQuarry(); ++frames) world->Tick(kDt);
  ASSERT_TRUE(InQuarry());
  world->Tick(kDt);  // the batches take their stock when they start

  // Batches are keyed by object name, so two sharing a name would collapse into one entry and fail
  // the count of four.
  std::map<std::string, ModelStackableBatch*> batches;
  for (ModelStackableBatch* batch : world->FindObjectsOfType<ModelStackableBatch>()) batches[batch->gameObject()->name()] = batch;
  ASSERT_EQ(batches.size(), 4u);
  ModelStackableBatch* crates = batches["Crates"];
  ModelStackableBatch* shelf = batches["Shelf"];
  ModelStackableBatch* stones = batches["Stones"];
  ModelStackableBatch* cart = batches["Cart"];
  ModelStack* bag = nullptr;
  // The worker has a stack of its own; skipping piles below a ModelStackWorker leaves the walker's
  // bag.
  for (ModelStack* pile : world->FindObjectsOfType<ModelStack>())
    if (pile->gameObject()->name() == "Bag" && !pile->GetComponentInParent<ModelStackWorker>()) bag = pile;
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(crates->Amount().Value(), 6);
  ASSERT_EQ(world->FindObjectsOfType<ModelStackWorker>().size(), 1u) << "the crew hut hires one worker at level 1";

  ModelStackableMerger* forge = world->FindObjectOfType<ModelStackableMerger>();
  ASSERT_NE(forge, nullptr);
  int merges = 0;
  forge->MergeFx().AddListener([&merges] { ++merges; });
  // Empty cells are skipped before the kind is compared, so only items resting in a cell count.
  auto lying = [forge](const char* kind) {
    int n = 0;
    for (MergerCell* cell : forge->Cells())
      if (cell->Content() && cell->Content()->Definition()->name() == kind) ++n;
    return n;
  };

  int mostCarried = 0;
  for (; frames < 1500 && InQuarry(); ++frames) {
    world->Tick(kDt);
    // This tick may itself have left the Quarry, so the counts below are taken only while it is
    // still the active scene.
    if (!InQuarry()) break;
    const int carried = bag->Count() + bag->InFlight();
    mostCarried = std::max(mostCarried, carried);
    ModelStackWorker* worker = world->FindObjectOfType<ModelStackWorker>();
    // Stones between two places are counted as in flight, which lets the sum hold on every frame:
    // 3 in stock, 2 with the worker and 1 in the cart make 6.
    const int ferried = worker->Stack()->Count() + worker->Stack()->InFlight();
    ASSERT_EQ(stones->Amount().Value() + ferried + cart->Amount().Value(), 6) << "every stone accounted for, frame " << frames;
    if (bag->Count() == 0 && shelf->Amount().Value() > 0 && cart->Amount().Value() > 0) break;
  }
  // Six crates less a full bag of four leaves two in the batch. One merge uses up two of the four
  // carried, so the crates lying in cells and those on the shelf must make up the other two.
  EXPECT_EQ(mostCarried, 4) << "the bag filled to its capacity at the crates";
  EXPECT_EQ(crates->Amount().Value(), 2);
  EXPECT_EQ(merges, 1);
  EXPECT_EQ(lying("Block"), 1) << "the forge's result lies in a cell";
  EXPECT_EQ(2 * merges + lying("Crate") + shelf->Amount().Value(), 4) << "the rest was unloaded at the shelf";
  EXPECT_GT(cart->Amount().Value(), 0) << "the worker delivered stones to the cart";

  // The world is destroyed explicitly here, while the prefs scope and the counter its merge
  // listener refers to still exist.
  engine::SceneManager::SetBuildList({});
  world.reset();
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Stacking
