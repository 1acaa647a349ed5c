/*
 * Builds the application-wide services in two stages. Configure checks the scene references,
 * applies the frame rate and registers the services through RegisterServices; the build callback
 * then uses the finished resolver to inject the tracker and start loading. The scope, the camera
 * service and the load manager share one set of references and one destroy token, so the order of
 * these steps matters.
 */
#include "Scripts/Core/ApplicationLifetimeScope.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Services/AnalyticsService/PelmoAnalyticsService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Scene/LoadManager.h"

namespace Scripts::Core {

using Services::AnalyticsService::PelmoAnalyticsService;
using Services::AnalyticsService::Interfaces::IAnalyticsService;
using Services::CameraService::CameraService;
using Services::Haptic::HapticService;

namespace {
// Turns a reference into a plain C++ one or throws; an unset _camera gives
// "ApplicationLifetimeScope: _camera is not set".
template <class T>
T& Require(const engine::Ref<T>& field, const char* name) {
  T* value = field.Get();
  if (!value) throw engine::EngineError(std::string("ApplicationLifetimeScope: ") + name + " is not set");
  return *value;
}
}  // namespace

void ApplicationLifetimeScope::Configure(engine::ContainerBuilder& builder) {
  // Checked up front, so that a missing reference changes nothing.
  GameSettings& gameSettings = Require(_gameSettings, "_gameSettings");
  // The results of these calls are dropped: they serve only as checks, and RegisterServices then
  // dereferences the same fields without testing them.
  Require(_camera, "_camera");
  Require(_cameraBrain, "_cameraBrain");
  Require(_mainVirtualCamera, "_mainVirtualCamera");
  Require(_demonstrationVirtualCamera, "_demonstrationVirtualCamera");
  Require(_saveSystem, "_saveSystem");
  Require(_serviceVibration, "_serviceVibration");
  Require(_fakeSceneLoading, "_fakeSceneLoading");
  Require(_fpsTracker, "_fpsTracker");

  engine::Application::SetTargetFrameRate(gameSettings.TargetFrameRate());
  // Has to be set before RegisterServices, which registers this token and gives it to the load
  // manager.
  _cancellationToken = destroyCancellationToken();
  builder.RegisterInstance(_gameSettings);
  RegisterServices(builder);
  engine::Object::DontDestroyOnLoad(gameObject());
  // Runs with the built resolver, since injection needs the registrations in place. The fields are
  // checked again because the callback runs later than the checks above.
  builder.RegisterBuildCallback([this](engine::IObjectResolver& resolver) {
    resolver.Inject(Require(_fpsTracker, "_fpsTracker"));
    // Comes after the injection, and relies on RegisterServices having given the loading screen
    // its load manager.
    Require(_fakeSceneLoading, "_fakeSceneLoading").LoadScene();
  });
}

void ApplicationLifetimeScope::RegisterServices(engine::ContainerBuilder& builder) {
  // Dereferenced directly, so this method must only be called after Configure's checks.
  GameSettings& gameSettings = *_gameSettings;
  builder.RegisterInstance(_saveSystem);
  builder.RegisterInstance(_cancellationToken);

  _cameraService = std::make_shared<CameraService>(*_camera, *_cameraBrain, *_mainVirtualCamera,
                                                   *_demonstrationVirtualCamera, gameSettings);
  // The zoom is set first and then applied at once, all before registration, so that whoever
  // resolves the service finds the cameras already in their starting state.
  _cameraService->SetZoom(gameSettings.DefaultZoom());
  _cameraService->LerpZoomImmediate();
  _cameraService->ResetDemonstrationCamera();
  _cameraService->ApplyDefaultZoomToDemonstrationCamera();
  builder.RegisterInstance(_cameraService);

  auto loadManager = std::make_shared<Scene::LoadManager>(_cancellationToken);
  builder.RegisterInstance(loadManager);
  _fakeSceneLoading->Init(loadManager);

  builder.RegisterInstance(std::make_shared<HapticService>(*_serviceVibration));
  // Registered under the interface, so users ask for IAnalyticsService and do not depend on the
  // concrete class.
  builder.RegisterInstance(std::make_shared<PelmoAnalyticsService>(gameSettings)).As<IAnalyticsService>();
}

}  // namespace Scripts::Core
