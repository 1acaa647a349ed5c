#pragma once
// The common part of the quests that point the quest arrow at a spot and show a text in the tutorial
// banner: while prepared they step aside during a tower-defence level (arrow and banner off when it
// starts, back on when its result window closes).
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Levels {
class Game;
}
namespace Scripts::Levels::States {
class TowerDefenceState;
}

namespace Scripts::Quests {

class MarkerQuest : public Core::QuestSystem::QuestBehaviour {
 public:
  void Construct(Units::Player::PlayerUnit& playerUnit, UI::UiTutorialMessage& uiTutorialMessage, Levels::Game& game);
  void InjectDependencies(engine::IObjectResolver& resolver) override;

  // Arrow at the marker point and shown; the banner shows the quest's text (an empty one shows nothing).
  void SetMarkers();
  // Arrow target cleared (so it hides); banner hidden.
  void UnsetMarkers();

 protected:
  void OnInitialize() override;

  virtual engine::Transform* MarkerPoint() const = 0;
  virtual const std::string& TutorialText() const = 0;

  // Each made once: a second call keeps the first subscription.
  void SubscribeToLevel();
  void UnsubscribeFromLevel();

  Units::Player::PlayerUnit* PlayerUnit() const { return _playerUnit.Get(); }
  UI::UiTutorialMessage* TutorialMessage() const { return _uiTutorialMessage.Get(); }
  Levels::Game* Game() const { return _game; }
  Levels::States::TowerDefenceState* TowerDefenceState() const { return _towerDefenceState; }

 private:
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<UI::UiTutorialMessage> _uiTutorialMessage;
  // Plain objects of the game scope, which outlives the scene's quests.
  Levels::Game* _game = nullptr;
  Levels::States::TowerDefenceState* _towerDefenceState = nullptr;
  engine::ScopedConnection _levelStarted;
  engine::ScopedConnection _levelWinWindowClosed;
  engine::ScopedConnection _levelLoseWindowClosed;
};

}  // namespace Scripts::Quests
