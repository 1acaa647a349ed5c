#pragma once
// FakeSceneLoading: the boot scene's loading screen. Init prepares it (bar empty, background catching
// touches, the intermediate fill targets drawn); LoadScene starts loading the game scene with its
// activation held and fills the bar in random tweened steps. When the bar is full the background lets
// touches through, the loading manager's activation gate is opened (the game scene activates once its
// load is ready too, even when that is after this screen has gone), and the screen fades out in 0.4 s
// and destroys its object.
//
// Every tween is linked to the screen's object, so nothing of it runs once the object is gone.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Scene/LoadManager.h"

namespace Scripts::Scene {

class FakeSceneLoading : public engine::Behaviour {
 public:
  static constexpr float kFadeDuration = 0.4f;

  FakeSceneLoading() { _steps.reserve(4); }

  // The manager is kept weakly: it belongs to the application scope's container.
  void Init(const std::shared_ptr<LoadManager>& loadManager);
  void LoadScene();

  void OnDestroy() override;

  int GameSceneBuildIndex() const { return _gameSceneBuildIndex; }
  // The intermediate fill targets, in rising order.
  const std::vector<float>& Steps() const { return _steps; }
  bool CanChangeScene() const { return _canChangeScene; }
  bool FakeLoadingCompleted() const { return _fakeLoadingCompleted; }

  template <class V>
  void Fields(V& v) {
    v("_gameSceneBuildIndex", _gameSceneBuildIndex);
    v("_randomDurationBetweenSteps", _randomDurationBetweenSteps);
    v("_stepDelay", _stepDelay);
    v("_lastStepDuration", _lastStepDuration);
    v("_loadingEase", _loadingEase);
    v("_minStepsCount", _minStepsCount);
    v("_maxStepsCount", _maxStepsCount);
    v("_background", _background);
    v("_loadingFill", _loadingFill);
    v("_canvasGroup", _canvasGroup);
  }

 private:
  void ChooseSteps();
  void Fill();
  void OnSceneLoaded(const LoadManager::Operation& operation);
  void OnFakeLoadingCompleted();

  int _gameSceneBuildIndex = 1;
  // Bounds (x to y, seconds) each tween's duration or delay is drawn from.
  engine::Vector2 _randomDurationBetweenSteps;
  engine::Vector2 _stepDelay;
  engine::Vector2 _lastStepDuration;
  engine::Ease _loadingEase = engine::Ease::OutQuad;
  int _minStepsCount = 1;
  int _maxStepsCount = 4;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _loadingFill;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  std::vector<float> _steps;
  std::weak_ptr<LoadManager> _loadManager;
  LoadManager::Operation _loadOperation;
  bool _canChangeScene = false;
  bool _fakeLoadingCompleted = false;
  int _stepId = 0;
};

}  // namespace Scripts::Scene
