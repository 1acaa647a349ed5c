#pragma once
// Audio as data: headless nothing is heard; every source records what it played, and the world's
// AudioRecorder keeps the same records for all sources in call order, so tests can read either.
//
// AudioSource: Play() (re)starts its clip from the beginning; it plays for the clip's length divided
// by the pitch (forever when looping) in scaled time, then stops by itself. PlayOneShot(clip, scale)
// layers a fire-and-forget sound at volume * scale and leaves isPlaying (which reports the source's
// own clip) alone. A null clip is logged as an error and not recorded. playOnAwake plays the clip
// each time the source becomes enabled.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

namespace engine {

class AudioSource;

class AudioClip : public Asset {
 public:
  // Seconds.
  float length() const { return _length; }
  void SetLength(float seconds) { _length = seconds; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_length", _length);
  }

 private:
  float _length = 1;
};

enum class AudioAction { Play, PlayOneShot, Stop };

struct AudioRecord {
  AudioAction action = AudioAction::Play;
  Ref<AudioClip> clip;
  std::string clipName;  // kept so that the record reads well after the clip is gone
  float volume = 1;      // the effective volume: the source's, times the one-shot's scale
  float time = 0;        // scaled time of the call
  Ref<AudioSource> source;
};

class AudioRecorder : public WorldService {
 public:
  explicit AudioRecorder(World&) {}
  const std::vector<AudioRecord>& records() const { return _records; }
  void Clear() { _records.clear(); }

 private:
  friend class AudioSource;
  std::vector<AudioRecord> _records;
};

class AudioSource : public Behaviour {
 public:
  AudioClip* clip() const { return _clip.Get(); }
  void SetClip(AudioClip* clip) { _clip = clip; }
  float volume() const { return _volume; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }
  bool loop() const { return _loop; }
  void SetLoop(bool value) { _loop = value; }
  bool mute() const { return _mute; }
  void SetMute(bool value) { _mute = value; }
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool value) { _playOnAwake = value; }

  void Play();
  void Stop();
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  bool isPlaying() const { return _playing; }
  // Seconds into the clip.
  float time() const { return _time; }

  const std::vector<AudioRecord>& log() const { return _log; }

  template <class V>
  void Fields(V& v) {
    v("_clip", _clip);
    v("_volume", _volume);
    v("_pitch", _pitch);
    v("_loop", _loop);
    v("_mute", _mute);
    v("_playOnAwake", _playOnAwake);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Record(AudioAction action, AudioClip* clip, float volume);

  Ref<AudioClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  bool _playing = false;
  float _time = 0;
  std::vector<AudioRecord> _log;
};

}  // namespace engine
