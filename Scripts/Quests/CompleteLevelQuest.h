#pragma once
// Win a tower-defence level. With stock in a warehouse the quest points at its spot, shows its text and
// offers the start-wave zone. A win already stores this quest as completed and the next as started;
// closing the win window completes it. Without stock, or after a loss, it either sends the chain back
// to _questOnLevelLose (ChangeQuest) or waits for a warehouse to be restocked (AwaitForResources).
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Levels::States {
class TowerDefenceState;
}

namespace Scripts::Quests {

class CompleteLevelQuest : public Core::QuestSystem::QuestBehaviour {
 public:
  // Stored as these numbers.
  enum class NoResourcesBehaviour : int32_t { ChangeQuest = 0, AwaitForResources = 1 };

  void Construct(Units::Player::PlayerUnit& playerUnit, UI::UiTutorialMessage& uiTutorialMessage, Levels::Game& game,
                 Buildings::ResourceContainers& resourceContainers, Core::QuestSystem::QuestsContainer& questsContainer,
                 TowerDefence::Triggers::TowerDefenceTrigger& towerDefenceTrigger);
  void InjectDependencies(engine::IObjectResolver& resolver) override;

  bool Prepared() const { return _prepared; }

  template <class V>
  void Fields(V& v) {
    QuestBehaviour::Fields(v);
    v("_markerPoint", _markerPoint);
    v("_tutorialText", _tutorialText);
    v("_textOnWaveStarted", _textOnWaveStarted);
    v("_noResourcesBehaviour", _noResourcesBehaviour);
    v("_questOnLevelLose", _questOnLevelLose);
  }

 protected:
  void OnQuestStarted() override { OnStarted(); }
  void OnQuestAlreadyStarted() override { OnStarted(); }
  void OnQuestCompleted() override { DisposeQuest(); }

 private:
  void OnStarted();
  void Prepare();
  // Without stock: ChangeQuest sends the chain back, AwaitForResources waits. True when there is none.
  bool TryChangeQuest();
  void ChangeCurrentQuest();
  void SubscribeToStock();
  void OnResourcesCountChanged();
  void OnTriggerFilled();
  void OnLevelWin();
  void OnLevelWinWindowClosed() { CompleteQuest(); }
  void OnLevelLose();
  void OnLevelLoseWindowClosed();
  void DisposeQuest();
  void HideMarkers();

  engine::Ref<engine::Transform> _markerPoint;
  std::string _tutorialText;
  std::string _textOnWaveStarted;
  NoResourcesBehaviour _noResourcesBehaviour = NoResourcesBehaviour::ChangeQuest;
  engine::Ref<QuestBehaviour> _questOnLevelLose;

  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<UI::UiTutorialMessage> _uiTutorialMessage;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<Core::QuestSystem::QuestsContainer> _questsContainer;
  engine::Ref<TowerDefence::Triggers::TowerDefenceTrigger> _towerDefenceTrigger;
  // A plain object of the game scope, which outlives the scene's quests.
  Levels::States::TowerDefenceState* _towerDefenceState = nullptr;

  bool _prepared = false;
  engine::ScopedConnection _stockChanged;
  engine::ConnectionBag _levelConnections;
};

}  // namespace Scripts::Quests
