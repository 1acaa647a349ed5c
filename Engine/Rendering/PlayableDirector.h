#pragma once
// PlayableDirector: a timeline player as data. It plays its timeline asset (only its duration
// matters headless) in scaled time from Play until the duration has passed or Stop is called, and
// raises stopped either way. Pause keeps the time; Play after a pause resumes, after a stop starts
// over. The time advances in Update, so it starts moving in the frame after the director's Start.
// playOnAwake plays each time the director becomes enabled.
#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {

class TimelineAsset : public Asset {
 public:
  // Seconds.
  double duration() const { return _duration; }
  void SetDuration(double seconds) { _duration = seconds; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_duration", _duration);
  }

 private:
  double _duration = 0;
};

enum class PlayState { Paused = 0, Playing = 1 };

class PlayableDirector : public Behaviour {
 public:
  TimelineAsset* playableAsset() const { return _playableAsset.Get(); }
  void SetPlayableAsset(TimelineAsset* asset) { _playableAsset = asset; }
  // The asset's duration; 0 without one.
  double duration() const;
  double time() const { return _time; }
  void SetTime(double time) { _time = time < 0 ? 0 : time; }
  PlayState state() const { return _state; }
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool value) { _playOnAwake = value; }

  void Play();
  void Pause();
  // Ends playback at time 0; raises stopped if it was playing or paused mid-way.
  void Stop();

  Event<PlayableDirector*> played;
  Event<PlayableDirector*> stopped;

  template <class V>
  void Fields(V& v) {
    v("_playableAsset", _playableAsset);
    v("_playOnAwake", _playOnAwake);
  }

  void OnEnable() override;
  void Update() override;

 private:
  Ref<TimelineAsset> _playableAsset;
  bool _playOnAwake = false;
  PlayState _state = PlayState::Paused;
  bool _started = false;  // between Play and Stop
  double _time = 0;
};

}  // namespace engine
