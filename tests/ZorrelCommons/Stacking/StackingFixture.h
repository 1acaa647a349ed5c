#pragma once
// A world with a fresh store, item kinds whose templates are dormant roots of the asset database, and
// progression nodes for capacities. Time moves only through Frame (real time = the frames' dt).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

namespace ZorrelCommons::Runtime::Stacking {

class StackingFixture : public ::testing::Test {
 protected:
  StackingFixture() {
    auto& types = world.Service<engine::TypeRegistry>();
    types.Component<ModelStackable>("ModelStackable");
    types.Asset<Progression::ProgressionNode>("ProgressionNode");
  }

  StackableDefinition* Kind(const std::string& guid, float weight = 1, float height = 0.5f) {
    auto& assets = world.Service<engine::AssetDatabase>();
    engine::GameObject* root = assets.CreateTemplate(guid + "-item", guid + " item");
    auto kind = std::make_unique<StackableDefinition>();
    kind->guid = guid;
    kind->weight = weight;
    ModelStackable* prototype = root->AddComponent<ModelStackable>();
    prototype->height = height;
    kind->stackableTemplate = prototype;
    return assets.Add(guid, std::move(kind)).Get();
  }

  // A node standing at level, with room for more.
  Progression::ProgressionNode* Node(const std::string& guid, int level) {
    auto node = std::make_unique<Progression::ProgressionNode>();
    node->guid = guid;
    node->upgrades.resize(10);
    auto* added = world.Service<engine::AssetDatabase>().Add(guid, std::move(node)).Get();
    added->NodeLevel().SetValue(level);
    return added;
  }

  // A pile at `at` whose capacity is `capacity` weight units.
  ModelStack* Pile(engine::Vector3 at, int capacity, const std::string& name = "Pile") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* pile = go->AddComponent<ModelStack>();
    pile->channelCapacity.node = Node(name + "-capacity-" + std::to_string(++_nodes), 0);
    pile->channelCapacity.levels = {capacity};
    return pile;
  }

  ModelStackableBatch* Batch(StackableDefinition* kind, engine::Vector3 at, int capacity) {
    engine::GameObject* go = engine::GameObject::Create("Batch");
    go->transform()->SetPosition(at);
    auto* batch = go->AddComponent<ModelStackableBatch>();
    batch->definition = kind;
    batch->Capacity().SetValue(capacity);
    return batch;
  }

  // A zone of size x 4 x size around the batch, bound to one of its channels.
  StackInteractor* Zone(engine::Component* model, const std::string& property, engine::Vector3 at, float size = 2) {
    engine::GameObject* go = engine::GameObject::Create(property);
    go->transform()->SetParent(model->transform());
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({size, 4, size});
    auto* zone = go->AddComponent<StackInteractor>();
    zone->property = property;
    return zone;
  }

  void Frame(float dt = 0.02f) { world.Tick(dt); }
  void Run(float seconds, float dt = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) Frame(dt);
  }

  // Items of kind out of the pool (active), template excluded.
  int Live(StackableDefinition* kind) const {
    int n = 0;
    for (ModelStackable* item : world.FindObjectsOfType<ModelStackable>())
      if (item != kind->stackableTemplate.Get() && item->Definition() == kind) ++n;
    return n;
  }

  engine::PrefsScope prefs;
  engine::World world{21};

 private:
  int _nodes = 0;
};

}  // namespace ZorrelCommons::Runtime::Stacking
