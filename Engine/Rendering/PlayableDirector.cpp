/*
 * Playback is a small state machine: Update adds frame time while playing and calls Stop once the
 * time reaches the duration, so a finished timeline and an explicit Stop end the same way.
 */
#include "Engine/Rendering/PlayableDirector.h"

#include "Engine/Core/Time.h"

namespace engine {

double PlayableDirector::duration() const {
  const TimelineAsset* asset = _playableAsset.Get();
  return asset ? asset->duration() : 0.0;
}

void PlayableDirector::Play() {
  if (!_started) _time = 0;
  _started = true;
  _state = PlayState::Playing;
  played.Invoke(this);
}

void PlayableDirector::Pause() { _state = PlayState::Paused; }

void PlayableDirector::Stop() {
  const bool wasRunning = _started;
  _started = false;
  _state = PlayState::Paused;
  _time = 0;
  // State and time are already reset here, so a handler that calls Play starts over and is not
  // undone.
  if (wasRunning) stopped.Invoke(this);
}

void PlayableDirector::OnEnable() {
  if (_playOnAwake) Play();
}

void PlayableDirector::Update() {
  if (_state != PlayState::Playing) return;
  _time += Time::deltaTime();
  if (_time >= duration()) Stop();
}

}  // namespace engine
