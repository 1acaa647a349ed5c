#pragma once
// ModelSplashscreen: the splash shown while the level flow loads. Registered as the single
// ModelSplashscreen service while it exists. Show sets the message, and when the splash was hidden
// makes it visible and starts a cosmetic 5 s fill of Progress (it does not follow the real load and
// runs on after Hide); the task completes 200 ms of real time later.
#include <string>

#include "Engine/Async/Task.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::LevelFlow {

class ModelSplashscreen : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr float FillSeconds = 5.0f;
  static constexpr int ShowMilliseconds = 200;

  ModelSplashscreen() {
    Publish("Visible", _visible);
    Publish("Message", _message);
    Publish("Progress", _progress);
  }

  ZorrelCore::MVVM::ObservableData<bool>& Visible() { return _visible; }
  ZorrelCore::MVVM::ObservableData<std::string>& Message() { return _message; }
  ZorrelCore::MVVM::ObservableData<float>& Progress() { return _progress; }

  engine::Task<void> Show(std::string label);
  void Hide() { _visible.SetValue(false); }

  void Awake() override;
  void OnDestroy() override;

 private:
  ZorrelCore::MVVM::ObservableData<bool> _visible{false};
  ZorrelCore::MVVM::ObservableData<std::string> _message;
  ZorrelCore::MVVM::ObservableData<float> _progress{0};
};

}  // namespace ZorrelCommons::Runtime::LevelFlow
