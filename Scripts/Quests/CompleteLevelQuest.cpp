/*
 * Runs a quest around one tower-defence level, driven by warehouse stock and level events.
 * OnStarted calls Prepare, which shows the markers and hooks up the level events if there is
 * stock; otherwise the chain falls back or the quest waits. Once the trigger is filled the stock
 * is no longer watched, the win and loss handlers store progress, and the window-closed handlers
 * finish or reset the quest. _prepared tells whether that setup has been done, and DisposeQuest
 * clears it so that Prepare can run again.
 */
#include "Scripts/Quests/CompleteLevelQuest.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/QuestSystem/QuestProgression.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Quests {

void CompleteLevelQuest::InjectDependencies(engine::IObjectResolver& resolver) { resolver.InjectConstruct(*this); }

using Core::QuestSystem::QuestProgression;

void CompleteLevelQuest::Construct(Units::Player::PlayerUnit& playerUnit, UI::UiTutorialMessage& uiTutorialMessage,
                                   Levels::Game& game, Buildings::ResourceContainers& resourceContainers,
                                   Core::QuestSystem::QuestsContainer& questsContainer,
                                   TowerDefence::Triggers::TowerDefenceTrigger& towerDefenceTrigger) {
  _playerUnit = &playerUnit;
  _uiTutorialMessage = &uiTutorialMessage;
  _towerDefenceState = &game.TowerDefenceGameState();
  _resourceContainers = &resourceContainers;
  _questsContainer = &questsContainer;
  _towerDefenceTrigger = &towerDefenceTrigger;
}

void CompleteLevelQuest::OnStarted() {
  // Listening begins before Prepare, because Prepare may find no stock and return, and the restock
  // event is then what calls it again.
  if (_noResourcesBehaviour == NoResourcesBehaviour::AwaitForResources) SubscribeToStock();
  Prepare();
}

void CompleteLevelQuest::SubscribeToStock() {
  // Removed first: subscribing the same handler again hands back the connection being replaced.
  _stockChanged.Disconnect();
  if (Buildings::ResourceContainers* containers = _resourceContainers.Get())
    _stockChanged =
        containers->ResourcesCountInWarehousesChanged.Subscribe(this, &CompleteLevelQuest::OnResourcesCountChanged);
}

void CompleteLevelQuest::Prepare() {
  // In AwaitForResources mode, a stock change that leaves something in a warehouse calls Prepare
  // again; without this guard it would show the arrow and banner anew each time.
  if (_prepared) return;
  // Leaves _prepared false when there is no stock, so a later call can still do the full setup.
  if (TryChangeQuest()) return;

  if (Units::Player::PlayerUnit* hero = _playerUnit.Get())
    if (Units::Player::PlayerMarker* marker = hero->Marker()) {
      marker->SetTarget(_markerPoint.Get());
      marker->Show();
    }
  if (UI::UiTutorialMessage* banner = _uiTutorialMessage.Get()) banner->ShowMessage(_tutorialText);
  TowerDefence::Triggers::TowerDefenceTrigger* trigger = _towerDefenceTrigger.Get();
  if (trigger) trigger->EnableTrigger();

  _levelConnections.Clear();
  if (trigger) _levelConnections += trigger->TriggerFilled.Subscribe(this, &CompleteLevelQuest::OnTriggerFilled);
  if (_towerDefenceState) {
    _levelConnections += _towerDefenceState->LevelWin.Subscribe(this, &CompleteLevelQuest::OnLevelWin);
    _levelConnections += _towerDefenceState->LevelLose.Subscribe(this, &CompleteLevelQuest::OnLevelLose);
    _levelConnections +=
        _towerDefenceState->LevelWinWindowClosed.Subscribe(this, &CompleteLevelQuest::OnLevelWinWindowClosed);
    _levelConnections +=
        _towerDefenceState->LevelLoseWindowClosed.Subscribe(this, &CompleteLevelQuest::OnLevelLoseWindowClosed);
  }
  _prepared = true;
}

bool CompleteLevelQuest::TryChangeQuest() {
  const Buildings::ResourceContainers* containers = _resourceContainers.Get();
  // A missing container counts as stock being present, so the quest goes ahead.
  if (!containers || containers->CheckForResourcesInWarehouses()) return false;
  if (_noResourcesBehaviour == NoResourcesBehaviour::ChangeQuest) {
    ChangeCurrentQuest();
    if (QuestBehaviour* fallback = _questOnLevelLose.Get()) fallback->StartQuest();
  }
  return true;
}

// Moves the stored progress back: this quest becomes not started, the fallback started and not
// completed. It does not start the fallback; the callers' side does that, at once in
// TryChangeQuest but after the result window closes on a loss.
void CompleteLevelQuest::ChangeCurrentQuest() {
  QuestBehaviour* fallback = _questOnLevelLose.Get();
  if (!fallback || fallback == this) {
    engine::Debug::LogError("CompleteLevelQuest '" + name() + "': _questOnLevelLose is not an earlier quest", this);
    return;
  }
  if (Core::QuestSystem::QuestsContainer* container = _questsContainer.Get()) container->DisposeQuests(*fallback, *this);
  QuestProgression::SetQuestStartedStatus(*this, false);
  QuestProgression::SetQuestStartedStatus(*fallback, true);
  QuestProgression::SetQuestCompleteStatus(fallback->QuestKey(), false);
}

void CompleteLevelQuest::OnResourcesCountChanged() {
  const Buildings::ResourceContainers* containers = _resourceContainers.Get();
  if (containers && containers->CheckForResourcesInWarehouses()) {
    Prepare();
    return;
  }
  // DisposeQuest also drops the stock subscription, so it has to be renewed afterwards; in the
  // other order the quest would not hear of the restock.
  DisposeQuest();
  HideMarkers();
  SubscribeToStock();
}

void CompleteLevelQuest::OnTriggerFilled() {
  if (UI::UiTutorialMessage* banner = _uiTutorialMessage.Get()) {
    if (_textOnWaveStarted.empty())
      banner->HideMessage();
    else
      banner->ShowMessage(_textOnWaveStarted);
  }
  if (Units::Player::PlayerUnit* hero = _playerUnit.Get())
    if (Units::Player::PlayerMarker* marker = hero->Marker()) marker->UnsetTarget();
  // From here on, running out of stock must not count: OnResourcesCountChanged would call
  // DisposeQuest and drop the win and loss handlers in mid-level.
  _stockChanged.Disconnect();
}

void CompleteLevelQuest::OnLevelWin() {
  QuestProgression::SetQuestCompleteStatus(*this, true, AnalyticsService());
  if (QuestBehaviour* next = NextQuest()) QuestProgression::SetQuestStartedStatus(*next, true);
  if (UI::UiTutorialMessage* banner = _uiTutorialMessage.Get()) banner->HideMessage();
}

void CompleteLevelQuest::OnLevelLose() {
  // Stored at the moment of loss, so a session that ends with the result window still open leaves
  // the fallback as the started quest.
  if (_noResourcesBehaviour == NoResourcesBehaviour::ChangeQuest) ChangeCurrentQuest();
  if (UI::UiTutorialMessage* banner = _uiTutorialMessage.Get()) banner->HideMessage();
}

void CompleteLevelQuest::OnLevelLoseWindowClosed() {
  if (_noResourcesBehaviour == NoResourcesBehaviour::ChangeQuest)
    if (QuestBehaviour* fallback = _questOnLevelLose.Get()) fallback->StartQuest();
  DisposeQuest();
  // Comes after DisposeQuest, which has just dropped this connection and cleared _prepared; the
  // next stock change with something in a warehouse then prepares the quest again.
  if (_noResourcesBehaviour == NoResourcesBehaviour::AwaitForResources) SubscribeToStock();
}

void CompleteLevelQuest::DisposeQuest() {
  _stockChanged.Disconnect();
  _levelConnections.Clear();
  _prepared = false;
}

void CompleteLevelQuest::HideMarkers() {
  if (Units::Player::PlayerUnit* hero = _playerUnit.Get())
    if (Units::Player::PlayerMarker* marker = hero->Marker()) marker->UnsetTarget();
  if (UI::UiTutorialMessage* banner = _uiTutorialMessage.Get()) banner->HideMessage();
}

}  // namespace Scripts::Quests
