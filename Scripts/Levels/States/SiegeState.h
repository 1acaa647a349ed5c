#pragma once
// An enemy raid: the base switches off and the hero takes up his weapon. The siege driver runs the
// waves, the window and the zoom, and switches back to idle.
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/FSM/IState.h"
#include "Scripts/Levels/LevelConfig.h"

namespace Scripts::Buildings {
class BuildingsContainer;
}
namespace Scripts::Buildings::UI {
class UiUpgradeResourceContainerWindow;
}
namespace Scripts::Core::Services::CameraService {
class CameraService;
}
namespace Scripts::Markers {
class MarkersManager;
}
namespace Scripts::Minions {
class MinionsContainer;
}
namespace Scripts::UI::Upgrades {
class UiUpgradeWindow;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Levels {
class Game;
}

namespace Scripts::Levels::States {

class SiegeState : public engine::IState<Game> {
 public:
  SiegeState(Game& game, engine::IObjectResolver& resolver, Buildings::BuildingsContainer& buildingsContainer,
             Units::Player::PlayerUnit& playerUnit);

  void OnEnter() override;
  void OnExit() override;
  Game& Initializer() const override { return _game; }

  // The stored level (never the tutorial's override): its temporary-upgrade track runs the siege.
  LevelConfig* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  Game& _game;
  engine::Ref<Buildings::BuildingsContainer> _buildingsContainer;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<UI::Upgrades::UiUpgradeWindow> _uiUpgradeWindow;
  Minions::MinionsContainer& _minionsContainer;
  engine::Ref<Buildings::UI::UiUpgradeResourceContainerWindow> _uiUpgradeResourceContainerWindow;
  Markers::MarkersManager& _markersManager;
  Core::Services::CameraService::CameraService& _cameraService;
  engine::Ref<LevelConfig> _currentLevel;
};

}  // namespace Scripts::Levels::States
