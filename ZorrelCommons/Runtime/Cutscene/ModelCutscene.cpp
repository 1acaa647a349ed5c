/*
 * Ties the visibility of the cutscene's object and two observable flags to the start and stop of
 * its timeline.
 */
#include "ZorrelCommons/Runtime/Cutscene/ModelCutscene.h"

#include "Engine/Core/GameObject.h"

namespace ZorrelCommons::Runtime::Cutscene {

void ModelCutscene::Awake() {
  _director = GetComponent<engine::PlayableDirector>();
  if (engine::PlayableDirector* director = _director.Get()) director->stopped.Subscribe(this, &ModelCutscene::OnStopped);
  if (!_playing) OnStopped(nullptr);
}

void ModelCutscene::Play(bool focusCamera) {
  // Activating an object that was never active runs Awake inside SetActive; the flag keeps that
  // Awake from calling OnStopped and hiding it again.
  _playing = true;
  gameObject()->SetActive(true);
  _playing = false;
  _isPlaying.SetValue(true);
  _focusCamera.SetValue(focusCamera);
  if (engine::PlayableDirector* director = _director.Get()) director->Play();
}

void ModelCutscene::OnStopped(engine::PlayableDirector*) {
  gameObject()->SetActive(false);
  _isPlaying.SetValue(false);
  _focusCamera.SetValue(false);
}

}  // namespace ZorrelCommons::Runtime::Cutscene
