#pragma once
// The tutorial's first tower-defence level: with stock in a warehouse, the start-wave zone is pointed
// out and the level plays the tutorial's own level config; once the zone fills the camera shows where
// the enemies come from. The level counts as passed won or lost: its end already stores this quest as
// completed and the next as started (so quitting in the result window resumes there), and closing the
// result window completes the quest. Without stock the chain goes back to _questOnNoResources.
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Levels/LevelConfig.h"

namespace Scripts::Levels::States {
class TowerDefenceState;
}

namespace Scripts::Quests {

class PassFirstEnemyWaveQuest : public Core::QuestSystem::QuestBehaviour {
 public:
  void Construct(Units::Player::PlayerUnit& playerUnit, UI::UiTutorialMessage& tutorialMessage, Levels::Game& game,
                 Buildings::ResourceContainers& resourceContainers, Core::QuestSystem::QuestsContainer& questsContainer,
                 TowerDefence::Triggers::TowerDefenceTrigger& towerDefenceTrigger,
                 Core::Services::CameraService::CameraService& cameraService, Markers::MarkersManager& markersManager,
                 Sources::SourcesContainer& sourcesContainer);
  void InjectDependencies(engine::IObjectResolver& resolver) override;

  bool Prepared() const { return _prepared; }

  // Not called by the game; for the editor. A 1 s camera show of _showSourcesPoint whose arrival runs
  // EnableSources; the quest completes when the show ends (not when the quest object goes first).
  void ShowSources();
  // Every wood source scales in from nothing over 0.4 s and then pops (1.1, 0.1 s, 6 loops).
  void EnableSources();

  template <class V>
  void Fields(V& v) {
    QuestBehaviour::Fields(v);
    v("_levelConfig", _levelConfig);
    v("_showEnemiesPoint", _showEnemiesPoint);
    v("_showSourcesPoint", _showSourcesPoint);
    v("_awaitingPlayerText", _awaitingPlayerText);
    v("_defenceBaseText", _defenceBaseText);
    v("_questOnNoResources", _questOnNoResources);
  }

 protected:
  void OnInitialize() override;
  void OnQuestStarted() override { Prepare(); }
  void OnQuestAlreadyStarted() override { Prepare(); }
  void OnQuestCompleted() override { DisposeQuest(); }

 private:
  void Prepare();
  void DisposeQuest();
  void OnTriggerFilled();
  void OnLevelOver();
  void OnLevelWindowClosed() { CompleteQuest(); }
  engine::Task<void> ShowEnemies(engine::CancellationToken token);
  engine::Task<void> ShowSourcesAsync(engine::CancellationToken token);

  engine::Ref<Levels::LevelConfig> _levelConfig;
  engine::Ref<engine::Transform> _showEnemiesPoint;
  engine::Ref<engine::Transform> _showSourcesPoint;
  std::string _awaitingPlayerText;
  std::string _defenceBaseText;
  engine::Ref<QuestBehaviour> _questOnNoResources;

  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<UI::UiTutorialMessage> _tutorialMessage;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<Core::QuestSystem::QuestsContainer> _questsContainer;
  engine::Ref<TowerDefence::Triggers::TowerDefenceTrigger> _towerDefenceTrigger;
  engine::Ref<Sources::SourcesContainer> _sourcesContainer;
  // Plain objects of the game and application scopes, which outlive the scene's quests.
  Levels::Game* _game = nullptr;
  Levels::States::TowerDefenceState* _towerDefenceState = nullptr;
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
  Markers::MarkersManager* _markersManager = nullptr;

  bool _prepared = false;
  engine::ConnectionBag _connections;
};

}  // namespace Scripts::Quests
