#pragma once
// GameBootstrapper: the game scene's dependency scope, child of the application scope.
//
// Its registration hook, in order: the debug switch that marks every building unlocked and bought;
// the HUD counters other than crystals, the countdown and the four result windows hidden; the hero
// made from the player config's template at the spawn point; then thirteen instances, twenty-two
// components of the scene and five scoped types (see RegisterServices), and the build callback.
// Once the container is built (its scene components already injected) the callback injects the hero,
// counters and windows, selects the default weapon on a first start, points the camera at the hero,
// enters the idle state and starts the scene's managers.
//
// Each frame it runs the hero, then the camera: queued demonstrations, the zoom, and the rig's
// brain (which nothing else updates). Input is off while any camera demonstration runs.
//
// A reference field left unset, or a hero template that is not a PlayerUnit, fails the build with an
// error naming it, before anything is changed.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/LifetimeScope.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/UI/UiFillPlayerHealthDisplay.h"
#include "Scripts/UI/UiLevelCompletedWindow.h"
#include "Scripts/UI/UiLevelLoseWindow.h"
#include "Scripts/UI/UiPlayerExperienceDisplay.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"
#include "Scripts/UI/UiSiegeCompletedWindow.h"
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/UI/UiTimerDisplay.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Player/PlayerSpawnPoint.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Core {

class GameBootstrapper : public engine::LifetimeScope {
 public:
  // The spawned hero; none before the build.
  Units::Player::PlayerUnit* PlayerUnit() const { return _playerUnit.Get(); }
  // The settings and the hero's config that the scene is made with.
  GameSettings* Settings() const { return _gameSettings.Get(); }
  Units::Base::Configs::PlayerConfig* PlayerConfig() const { return _playerConfig.Get(); }

  // Runs the hero with the frame's scaled time, then the camera's queued demonstrations, zoom and brain.
  void Update() override;
  // The container goes first (the base), then the subscriptions to the hero and the camera service.
  void OnDestroy() override;

  // Handler of CameraService::DemonstrationFinished: input comes back only when no demonstration runs.
  void EnableInput();
  // Handler of the hero's experience changes; the value is not used.
  void UpdatePlayerExperienceDisplay(float value);

  template <class V>
  void Fields(V& v) {
    LifetimeScope::Fields(v);
    v("_gameSettings", _gameSettings);
    v("_playerConfig", _playerConfig);
    v("_spawnPoint", _spawnPoint);
    v("_fillPlayerHealthDisplay", _fillPlayerHealthDisplay);
    v("_uiTimerDisplay", _uiTimerDisplay);
    v("_uiUpgradesWindow", _uiUpgradesWindow);
    v("_uiExperienceDisplay", _uiExperienceDisplay);
    v("_uiLevelLoseWindow", _uiLevelLoseWindow);
    v("_uiWaveCompletedWindow", _uiWaveCompletedWindow);
    v("_uiLevelCompletedWindow", _uiLevelCompletedWindow);
    v("_uiSiegeCompletedWindow", _uiSiegeCompletedWindow);
    v("_markersRoot", _markersRoot);
    v("_uiPlayerMoneyDisplay", _uiPlayerMoneyDisplay);
    v("_uiPlayerWoodDisplay", _uiPlayerWoodDisplay);
    v("_uiPlayerRockDisplay", _uiPlayerRockDisplay);
    v("_uiPlayerIronDisplay", _uiPlayerIronDisplay);
    v("_buildingsContainer", _buildingsContainer);
    v("_allBuildingsUnlockedByDefault", _allBuildingsUnlockedByDefault);
  }

 protected:
  void Configure(engine::ContainerBuilder& builder) override;

 private:
  void CheckFields() const;
  void UnlockAllBuildings() const;
  void PrepareScene() const;
  void InitPlayer();
  void RegisterServices(engine::ContainerBuilder& builder);
  void OnContainerCreated(engine::IObjectResolver& resolver);

  engine::Ref<GameSettings> _gameSettings;
  engine::Ref<Units::Base::Configs::PlayerConfig> _playerConfig;
  engine::Ref<Units::Player::PlayerSpawnPoint> _spawnPoint;
  engine::Ref<UI::UiFillPlayerHealthDisplay> _fillPlayerHealthDisplay;
  engine::Ref<UI::UiTimerDisplay> _uiTimerDisplay;
  engine::Ref<UI::UiTemporaryUpgradesWindow> _uiUpgradesWindow;
  engine::Ref<UI::UiPlayerExperienceDisplay> _uiExperienceDisplay;
  engine::Ref<UI::UiLevelLoseWindow> _uiLevelLoseWindow;
  engine::Ref<UI::UiWaveCompletedWindow> _uiWaveCompletedWindow;
  engine::Ref<UI::UiLevelCompletedWindow> _uiLevelCompletedWindow;
  engine::Ref<UI::UiSiegeCompletedWindow> _uiSiegeCompletedWindow;
  engine::Ref<engine::RectTransform> _markersRoot;
  engine::Ref<UI::UiPlayerResourceDisplay> _uiPlayerMoneyDisplay;
  engine::Ref<UI::UiPlayerResourceDisplay> _uiPlayerWoodDisplay;
  engine::Ref<UI::UiPlayerResourceDisplay> _uiPlayerRockDisplay;
  engine::Ref<UI::UiPlayerResourceDisplay> _uiPlayerIronDisplay;
  engine::Ref<Buildings::BuildingsContainer> _buildingsContainer;
  bool _allBuildingsUnlockedByDefault = false;

  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  // Both belong to the containers: the camera service to the application scope, which outlives this
  // one, the input service to this scope's. Each frame checks that the parent scope still stands.
  Services::CameraService::CameraService* _cameraService = nullptr;
  Services::InputService::Interfaces::IInputService* _inputService = nullptr;
  engine::ScopedConnection _experienceChanged;
  engine::ScopedConnection _demonstrationStarted;
  engine::ScopedConnection _demonstrationFinished;
};

}  // namespace Scripts::Core
