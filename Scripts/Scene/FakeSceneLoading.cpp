/*
 * Runs a loading bar whose pace is random and has no link to the real load's progress. Init must
 * come before LoadScene, since it supplies the manager and draws the fill targets. LoadScene
 * starts the real load, then Fill chains itself from one tween's completion to the next until the
 * bar is full. OnFakeLoadingCompleted then opens the manager's gate, the one place where bar and
 * load meet.
 */
#include "Scripts/Scene/FakeSceneLoading.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Core/Extensions/RandomExtensions.h"

namespace Scripts::Scene {

using Core::Extensions::RandomExtensions;

void FakeSceneLoading::Init(const std::shared_ptr<LoadManager>& loadManager) {
  if (!loadManager) {
    engine::Debug::LogError("FakeSceneLoading: Init without a LoadManager; the game scene cannot load", this);
    return;
  }
  gameObject()->SetActive(true);
  _loadManager = loadManager;
  loadManager->SceneLoaded.Subscribe(this, &FakeSceneLoading::OnSceneLoaded);
  if (_loadingFill) _loadingFill->SetFillAmount(0);
  else engine::Debug::LogError("FakeSceneLoading: _loadingFill is not set; the bar counts as full at once", this);
  if (_background) _background->SetRaycastTarget(true);
  else engine::Debug::LogError("FakeSceneLoading: _background is not set; touches are not blocked while loading", this);
  if (!_canvasGroup)
    engine::Debug::LogError("FakeSceneLoading: _canvasGroup is not set; the screen goes without a fade", this);
  ChooseSteps();
}

// Cuts the bar into count - 1 equal slices and draws one target from each, so the targets cannot
// fall. With count 4 the slices are 0 to 1/3, 1/3 to 2/3 and 2/3 to 1. Count 1 leaves no targets,
// and Fill goes straight to 1.
void FakeSceneLoading::ChooseSteps() {
  _steps.clear();
  const int count = engine::Random::Range(_minStepsCount, _maxStepsCount + 1);
  if (count < 2) return;
  const float a = 1.0f / static_cast<float>(count - 1);
  for (int i = 1; i < count; ++i)
    _steps.push_back(engine::Random::Range(a * static_cast<float>(i - 1), a * static_cast<float>(i)));
}

void FakeSceneLoading::LoadScene() {
  std::shared_ptr<LoadManager> loadManager = _loadManager.lock();
  if (!loadManager) {
    engine::Debug::LogError("FakeSceneLoading: LoadScene without a LoadManager (Init first)", this);
    return;
  }
  // Must precede OnFakeLoadingCompleted: starting a load closes the gate again, so a gate opened
  // earlier would be forgotten and the scene would stay held.
  loadManager->LoadSceneAsync(_gameSceneBuildIndex, false).Forget();
  if (!_loadingFill) {
    OnFakeLoadingCompleted();
    return;
  }
  Fill();
}

void FakeSceneLoading::Fill() {
  const float delay = RandomExtensions::Random(_stepDelay);
  float duration = RandomExtensions::Random(_randomDurationBetweenSteps);
  // Past the last drawn target comes one closing step to 1. With three targets, _stepId 0 to 2 use
  // them and 3 is the last.
  const bool last = _stepId >= static_cast<int>(_steps.size());
  float target = 1;
  if (last) duration = RandomExtensions::Random(_lastStepDuration);
  else target = _steps[static_cast<size_t>(_stepId)];
  engine::Debug::Log(engine::Format("Loading step {0} of {1}: bar to {2:F2} in {3:F2} s", _stepId + 1, _steps.size() + 1,
                                    target, duration),
                     this);
  engine::DOFillAmount(_loadingFill.Get(), target, duration)
      .SetDelay(delay)
      .SetEase(_loadingEase)
      .SetLink(gameObject())
      .OnComplete([this, last] {
        if (last) OnFakeLoadingCompleted();
        else Fill();
      });
  // The chained Fill must find the index already advanced, or it would repeat this target.
  if (!last) ++_stepId;
}

void FakeSceneLoading::OnSceneLoaded(const LoadManager::Operation& operation) {
  _loadOperation = operation;
  _canChangeScene = true;
}

void FakeSceneLoading::OnFakeLoadingCompleted() {
  _fakeLoadingCompleted = true;
  if (_background) _background->SetRaycastTarget(false);
  if (std::shared_ptr<LoadManager> loadManager = _loadManager.lock()) loadManager->ActivateSceneWhenReady();
  if (!_canvasGroup) {
    engine::Object::Destroy(gameObject());
    return;
  }
  engine::DOFade(_canvasGroup.Get(), 0, kFadeDuration).SetLink(gameObject()).OnComplete([this] {
    engine::Object::Destroy(gameObject());
  });
}

void FakeSceneLoading::OnDestroy() {
  if (std::shared_ptr<LoadManager> loadManager = _loadManager.lock())
    loadManager->SceneLoaded.Unsubscribe(this, &FakeSceneLoading::OnSceneLoaded);
}

}  // namespace Scripts::Scene
