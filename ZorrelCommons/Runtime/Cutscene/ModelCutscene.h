#pragma once
// ModelCutscene: a timeline cutscene as a model. Play shows the cutscene's object and starts the
// timeline player on it; when the timeline stops the object hides again. Publishes "IsPlaying" and
// "FocusCamera" (the flag Play was given, so a binding can focus a rig while it runs).
//
// When made it applies the stopped state at once, so its object starts hidden.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/PlayableDirector.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Cutscene {

class ModelCutscene : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  ModelCutscene() {
    Publish("IsPlaying", _isPlaying);
    Publish("FocusCamera", _focusCamera);
  }

  engine::PlayableDirector* Director() const { return _director.Get(); }
  ZorrelCore::MVVM::ObservableData<bool>& IsPlaying() { return _isPlaying; }
  ZorrelCore::MVVM::ObservableData<bool>& FocusCamera() { return _focusCamera; }

  void Play(bool focusCamera);

  void Awake() override;

 private:
  void OnStopped(engine::PlayableDirector* director);

  engine::Ref<engine::PlayableDirector> _director;
  ZorrelCore::MVVM::ObservableData<bool> _isPlaying{false};
  ZorrelCore::MVVM::ObservableData<bool> _focusCamera{false};
  bool _playing = false;  // inside Play, so a first wake there does not hide the object again
};

}  // namespace ZorrelCommons::Runtime::Cutscene
