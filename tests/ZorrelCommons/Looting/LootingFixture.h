#pragma once
// A world with a fresh in-memory store, a wallet service and loot kinds whose pickup templates are
// dormant roots of the asset database. The sequencer clock is moved by hand (Frame).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZRunner.h"

namespace ZorrelCommons::Runtime::Looting {

class LootingFixture : public ::testing::Test {
 protected:
  LootingFixture() {
    world.Service<engine::TypeRegistry>().Component<ModelLootable>("ModelLootable");
    ZorrelCore::EZTween::EZRunner::Current().SetClock([this] { return now; });
  }

  LootableDefinition* MakeKind(const std::string& guid) {
    auto& assets = world.Service<engine::AssetDatabase>();
    engine::GameObject* root = assets.CreateTemplate(guid + "-pickup", guid + " pickup");
    auto kind = std::make_unique<LootableDefinition>();
    kind->guid = guid;
    kind->lootTemplate = root->AddComponent<ModelLootable>();
    return assets.Add(guid, std::move(kind)).Get();
  }

  ServiceInventory* MakeInventory() {
    return engine::GameObject::Create("Inventory")->AddComponent<ServiceInventory>();
  }

  // Advances the sequencer's real time by gap and runs one frame of dt.
  void Frame(double gap, float dt = 0.016f) {
    now += gap;
    world.Tick(dt);
  }

  // Pickups of kind out of the pool (active), template excluded.
  std::vector<ModelLootable*> Shown(LootableDefinition* kind) const {
    std::vector<ModelLootable*> out;
    for (ModelLootable* pickup : world.FindObjectsOfType<ModelLootable>())
      if (pickup != kind->lootTemplate.Get() && pickup->Definition() == kind) out.push_back(pickup);
    return out;
  }

  engine::PrefsScope prefs;
  engine::World world{11};
  double now = 50;
};

}  // namespace ZorrelCommons::Runtime::Looting
