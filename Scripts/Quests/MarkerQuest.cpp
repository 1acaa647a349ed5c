/*
 * Gives derived quests their arrow, banner and level subscriptions. Construct stores the
 * references, OnInitialize takes the level state from the game, and derived quests call SetMarkers
 * and SubscribeToLevel to begin and the two opposite methods to end. In between, the level events
 * call the same SetMarkers and UnsetMarkers.
 */
#include "Scripts/Quests/MarkerQuest.h"

#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Quests {

void MarkerQuest::InjectDependencies(engine::IObjectResolver& resolver) { resolver.InjectConstruct(*this); }

void MarkerQuest::Construct(Units::Player::PlayerUnit& playerUnit, UI::UiTutorialMessage& uiTutorialMessage,
                            Levels::Game& game) {
  _playerUnit = &playerUnit;
  _uiTutorialMessage = &uiTutorialMessage;
  _game = &game;
}

void MarkerQuest::OnInitialize() {
  // Relies on Construct having run; without a game the state stays null and SubscribeToLevel does
  // nothing.
  if (_game) _towerDefenceState = &_game->TowerDefenceGameState();
}

void MarkerQuest::SetMarkers() {
  if (Units::Player::PlayerUnit* hero = _playerUnit.Get())
    if (Units::Player::PlayerMarker* marker = hero->Marker()) {
      marker->SetTarget(MarkerPoint());
      marker->Show();
    }
  if (UI::UiTutorialMessage* banner = _uiTutorialMessage.Get()) banner->ShowMessage(TutorialText());
}

void MarkerQuest::UnsetMarkers() {
  if (Units::Player::PlayerUnit* hero = _playerUnit.Get())
    if (Units::Player::PlayerMarker* marker = hero->Marker()) marker->UnsetTarget();
  if (UI::UiTutorialMessage* banner = _uiTutorialMessage.Get()) banner->HideMessage();
}

void MarkerQuest::SubscribeToLevel() {
  if (!_towerDefenceState) return;
  if (!_levelStarted.Connected()) _levelStarted = _towerDefenceState->LevelStarted.Subscribe(this, &MarkerQuest::UnsetMarkers);
  // Either result window brings the markers back, with the point and text read afresh from the
  // derived quest.
  if (!_levelWinWindowClosed.Connected())
    _levelWinWindowClosed = _towerDefenceState->LevelWinWindowClosed.Subscribe(this, &MarkerQuest::SetMarkers);
  if (!_levelLoseWindowClosed.Connected())
    _levelLoseWindowClosed = _towerDefenceState->LevelLoseWindowClosed.Subscribe(this, &MarkerQuest::SetMarkers);
}

// Must run when a quest ends, or closing a later result window would show its arrow and banner
// again.
void MarkerQuest::UnsubscribeFromLevel() {
  _levelStarted.Disconnect();
  _levelWinWindowClosed.Disconnect();
  _levelLoseWindowClosed.Disconnect();
}

}  // namespace Scripts::Quests
