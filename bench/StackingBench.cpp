/*
 * Times a frame in which ten piles of items are carried along by their transforms. The setup
 * builds an item template and its definition in the AssetDatabase, then spawns each pile's items
 * from that definition. The timed loop moves the carriers before ticking, so the stacks respond to
 * a new position in every frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackInteractor.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

namespace {

using namespace engine;
using namespace ZorrelCommons::Runtime;

// One frame of 10 moving piles of 100 items each (the sway of every item) among 20 batch zones that
// the piles stand outside of.
void BM_Stacking10PilesOf100Swaying(benchmark::State& state) {
  // Declared before the world so that it is still in place while the world is destroyed.
  PrefsScope prefs;
  World world(1);
  world.Service<TypeRegistry>().Component<Stacking::ModelStackable>("ModelStackable");
  auto& assets = world.Service<AssetDatabase>();
  GameObject* root = assets.CreateTemplate("box-item", "Box");
  auto kind = std::make_unique<Stacking::StackableDefinition>();
  kind->guid = "box";
  kind->stackableTemplate = root->AddComponent<Stacking::ModelStackable>();
  // The database takes over the definition and kind is left empty, so later code uses the pointer
  // taken from the returned handle.
  Stacking::StackableDefinition* box = assets.Add("box", std::move(kind)).Get();
  auto node = std::make_unique<Progression::ProgressionNode>();
  node->guid = "bag";
  Progression::ProgressionNode* bag = assets.Add("bag", std::move(node)).Get();

  for (int z = 0; z < 20; ++z) {
    GameObject* go = GameObject::Create("Batch");
    go->transform()->SetPosition({100, 0, static_cast<float>(z) * 3});
    auto* batch = go->AddComponent<Stacking::ModelStackableBatch>();
    batch->definition = box;
    go->AddComponent<BoxCollider>()->SetSize({2, 4, 2});
    go->AddComponent<Stacking::StackInteractor>()->property = "ChannelStackPop";
  }
  std::vector<Transform*> carriers;
  for (int p = 0; p < 10; ++p) {
    GameObject* go = GameObject::Create("Pile");
    auto* pile = go->AddComponent<Stacking::ModelStack>();
    pile->channelCapacity.node = bag;
    // The single level of 1000 is well above the 100 items appended to each pile.
    pile->channelCapacity.levels = {1000};
    for (int i = 0; i < 100; ++i) pile->Append(box->Spawn());
    carriers.push_back(go->transform());
  }
  // Half a second of game time runs untimed, which keeps first-frame work out of the measurement.
  for (int i = 0; i < 30; ++i) world.Tick(1.0f / 60.0f);

  float x = 0;
  for (auto _ : state) {
    // At 60 frames a second, 0.05 per frame is a speed of 3 m/s.
    x += 0.05f;
    for (Transform* carrier : carriers) carrier->SetPosition({x, 0, 0});
    world.Tick(1.0f / 60.0f);
  }
  // Ten piles of 100 items make 1000 items per frame.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Stacking10PilesOf100Swaying);

}  // namespace
