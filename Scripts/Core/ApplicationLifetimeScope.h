#pragma once
// ApplicationLifetimeScope: the boot scene's dependency scope. It lives for the whole application (its
// object is kept across scene loads) and is the parent of the game scene's scope.
//
// Its registrations, in order: GameSettings, SaveSystem, the scope's destroy token, CameraService
// (zoomed to the default preset), LoadManager (handed to the loading screen), HapticService and
// PelmoAnalyticsService as IAnalyticsService. Before them it sets the engine's target frame rate
// from the settings. Once built it injects the frame-rate tracker and starts the loading screen.
// A reference field left unset fails the build with an error naming it.
#include <memory>

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/LifetimeScope.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/FpsTracker.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Scene/FakeSceneLoading.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"

namespace Scripts::Core {

class ApplicationLifetimeScope : public engine::LifetimeScope {
 public:
  template <class V>
  void Fields(V& v) {
    LifetimeScope::Fields(v);
    v("_gameSettings", _gameSettings);
    v("_camera", _camera);
    v("_cameraBrain", _cameraBrain);
    v("_mainVirtualCamera", _mainVirtualCamera);
    v("_demonstrationVirtualCamera", _demonstrationVirtualCamera);
    v("_saveSystem", _saveSystem);
    v("_serviceVibration", _serviceVibration);
    v("_fakeSceneLoading", _fakeSceneLoading);
    v("_fpsTracker", _fpsTracker);
  }

 protected:
  void Configure(engine::ContainerBuilder& builder) override;

 private:
  void RegisterServices(engine::ContainerBuilder& builder);

  engine::Ref<GameSettings> _gameSettings;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::CameraBrain> _cameraBrain;
  engine::Ref<engine::VirtualCamera> _mainVirtualCamera;
  engine::Ref<engine::VirtualCamera> _demonstrationVirtualCamera;
  engine::Ref<Progression::SaveSystem> _saveSystem;
  engine::Ref<ZorrelCommons::Runtime::Vibration::ServiceVibration> _serviceVibration;
  engine::Ref<Scene::FakeSceneLoading> _fakeSceneLoading;
  engine::Ref<FpsTracker> _fpsTracker;

  engine::CancellationToken _cancellationToken;
  std::shared_ptr<Services::CameraService::CameraService> _cameraService;
};

}  // namespace Scripts::Core
