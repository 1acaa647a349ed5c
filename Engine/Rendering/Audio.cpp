/*
 * Tracks whether a source is playing and logs its sounds. Play, Stop and PlayOneShot pass through
 * Record, which writes to both the source's log and the world's recorder, while Update advances
 * the time of a playing clip.
 */
#include "Engine/Rendering/Audio.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"

namespace engine {

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Record(AudioAction action, AudioClip* clip, float volume) {
  AudioRecord record{action, Ref<AudioClip>(clip), clip ? clip->name() : std::string(), volume, Time::time(),
                     Ref<AudioSource>(this)};
  _log.push_back(record);
  World::Current().Service<AudioRecorder>()._records.push_back(std::move(record));
}

void AudioSource::Play() {
  AudioClip* c = _clip.Get();
  if (!c) {
    Debug::LogError("AudioSource.Play: the source has no clip", this);
    return;
  }
  Record(AudioAction::Play, c, _volume);
  _playing = true;
  _time = 0;
}

void AudioSource::Stop() {
  Record(AudioAction::Stop, _clip.Get(), _volume);
  _playing = false;
  _time = 0;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) {
    Debug::LogError("AudioSource.PlayOneShot was called with a null clip", this);
    return;
  }
  Record(AudioAction::PlayOneShot, clip, _volume * volumeScale);
}

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

// Resets playback without adding a Stop record.
void AudioSource::OnDisable() {
  _playing = false;
  _time = 0;
}

void AudioSource::Update() {
  if (!_playing) return;
  const AudioClip* c = _clip.Get();
  if (!c) {
    _playing = false;
    return;
  }
  _time += Time::deltaTime() * std::fabs(_pitch);
  if (_time < c->length()) return;
  // fmod keeps the overshoot: with length 2, a time of 2.25 carries on from 0.25. A looping clip
  // of length 0 stops instead, since fmod by 0 gives NaN.
  if (_loop && c->length() > 0) _time = std::fmod(_time, c->length());
  else {
    _playing = false;
    _time = 0;
  }
}

}  // namespace engine
