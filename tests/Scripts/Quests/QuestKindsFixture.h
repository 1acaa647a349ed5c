#pragma once
// The level flow scene plus what the tutorial's quests work with: the quest arrow on the hero, the
// tutorial banner, the start-wave zone, the quest container, sources and warehouses. Quests are made
// under the container and given their collaborators in code, as the container's injection would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Abilities/Resource.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Core/QuestSystem/QuestProgression.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Quests/MarkerQuest.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Quests::Testing {

using Core::QuestSystem::QuestBehaviour;
using Core::QuestSystem::QuestProgression;

// A plain step of the chain that notes when it is started.
class StepQuest : public QuestBehaviour {
 public:
  int started = 0;

 protected:
  void OnQuestStarted() override { ++started; }
};

// Built with the stock it is given and room for 100.
class TestWarehouse : public Buildings::Warehouses::Warehouse {
 public:
  float initialStock = 0;

 protected:
  std::unique_ptr<Abilities::Resource> CreateResource() override {
    return std::make_unique<Abilities::Resource>(initialStock, 100.0f);
  }
};

class QuestKindsTest : public Levels::Testing::LevelFlowTest {
 protected:
  QuestKindsTest() {
    engine::GameObject* arrowObject = engine::GameObject::Create("Quest Arrow", hero->transform());
    arrow = engine::GameObject::Create("Arrow", arrowObject->transform())->transform();
    marker = arrowObject->AddComponent<Units::Player::PlayerMarker>();
    EXPECT_TRUE(engine::SetFieldRef(*marker, "_markerTransform", arrow).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_playerMarker", marker).Ok());

    engine::GameObject* bannerObject = engine::CreateUIObject("Tutorial Banner");
    bannerTitle = engine::CreateUIObject("Title", bannerObject->transform())->AddComponent<engine::TextLabel>();
    banner = bannerObject->AddComponent<UI::UiTutorialMessage>();
    EXPECT_TRUE(engine::SetFieldRef(*banner, "_title", bannerTitle).Ok());
    banner->Init();

    zone = engine::GameObject::Create("Start Wave Zone")->AddComponent<TowerDefence::Triggers::TowerDefenceTrigger>();
    zone->DisableTriggerImmediate();
    sources = engine::GameObject::Create("Sources")->AddComponent<Sources::SourcesContainer>();
    questsRoot = engine::GameObject::Create("Tutorial");
    questsContainer = questsRoot->AddComponent<Core::QuestSystem::QuestsContainer>();
    point = engine::GameObject::Create("Goal")->transform();
    Build();
  }

  template <class Q>
  Q* AddQuest(const std::string& name) {
    Q* quest = engine::GameObject::Create(name, questsRoot->transform())->template AddComponent<Q>();
    if constexpr (std::is_base_of_v<MarkerQuest, Q>) quest->Construct(*hero, *banner, *game);
    return quest;
  }

  // Positions, keys and followers as the container gives them, in the order the quests were made.
  // The container itself stays switched off: its start would inject the quests through this scene's
  // container, which does not register their collaborators.
  void Chain() {
    questsContainer->SetEnabled(false);
    questsContainer->Construct(*container, *analytics);
    std::vector<QuestBehaviour*> quests = questsContainer->Quests();
    for (size_t i = 0; i < quests.size(); ++i)
      quests[i]->Initialize(static_cast<int>(i) + 1, "Quest_" + std::to_string(i),
                            i + 1 < quests.size() ? quests[i + 1] : nullptr, analytics.get());
  }

  // A built, registered warehouse listed with the buildings.
  TestWarehouse* AddWarehouse(float stock) {
    auto* warehouse = engine::GameObject::Create("Warehouse")->AddComponent<TestWarehouse>();
    warehouse->initialStock = stock;
    warehouse->Initialize();
    warehouses.push_back(warehouse);
    std::vector<engine::Object*> listed(warehouses.begin(), warehouses.end());
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", listed).Ok());
    resourceContainers->Register(warehouse);
    return warehouse;
  }

  // Gives the hero a stack with room for 20 and puts these items on it.
  void Carry(const std::vector<Money::ResourceType>& types) {
    if (!stackConfig) {
      stackConfig = world.Service<engine::AssetDatabase>().Add("stack", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
      EXPECT_TRUE(engine::SetField(*stackConfig, "_maxHeight", "10").Ok());
      hero->Inventory().Setup(stackPoint, stackConfig, nullptr, nullptr);
    }
    for (Money::ResourceType type : types) {
      engine::GameObject* go = engine::GameObject::Create("Item");
      go->SetActive(false);
      auto* item = go->AddComponent<Idler::IdlerItem>();
      EXPECT_TRUE(engine::SetFieldRef(*item, "_collider", go->AddComponent<engine::SphereCollider>()).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*item, "_view", engine::GameObject::Create("View", go->transform())->transform()).Ok());
      EXPECT_TRUE(engine::SetField(*item, "_resourceType", std::to_string(static_cast<int>(type))).Ok());
      go->SetActive(true);
      EXPECT_TRUE(hero->Inventory().TryPopulate(item, 0.1f));
    }
  }

  static bool Completed(const QuestBehaviour& quest) { return QuestProgression::IsQuestCompleted(quest); }
  static bool Started(const QuestBehaviour& quest) { return QuestProgression::IsQuestStarted(quest); }
  bool ArrowShown() const { return marker->IsEnabled() && arrow->gameObject()->activeSelf(); }
  std::string BannerText() const { return banner->IsActive() ? banner->GetMessage() : std::string("<hidden>"); }
  std::vector<std::string> Pushed() const {
    std::vector<std::string> pushed;
    for (const std::string& e : analytics->events)
      if (e.rfind("Push ", 0) == 0) pushed.push_back(e.substr(5, e.find(" (log)") - 5));
    return pushed;
  }

  Units::Player::PlayerMarker* marker = nullptr;
  engine::Transform* arrow = nullptr;
  UI::UiTutorialMessage* banner = nullptr;
  engine::TextLabel* bannerTitle = nullptr;
  TowerDefence::Triggers::TowerDefenceTrigger* zone = nullptr;
  Sources::SourcesContainer* sources = nullptr;
  engine::GameObject* questsRoot = nullptr;
  Core::QuestSystem::QuestsContainer* questsContainer = nullptr;
  engine::Transform* point = nullptr;
  std::vector<TestWarehouse*> warehouses;
  Idler::IdlerInventoryConfig* stackConfig = nullptr;
};

}  // namespace Scripts::Quests::Testing
