#pragma once
// ParticleSystem: an effect as data. It keeps a count of live particles (each with its remaining
// life) and a log of what it was asked to do, which tests read; a viewer draws sprites from it.
//
// Behaviour:
//   - Play starts (or resumes) emitting; Stop stops emitting and lets live particles run out;
//     Clear removes every live particle; Emit(n) adds n particles at once (up to maxParticles).
//     Play, Stop and Clear act on the particle systems of active child objects too unless
//     withChildren is false.
//   - While playing, particles are emitted at emission.rateOverTime per second of scaled time.
//     A looping system plays until stopped; a one-shot stops emitting after main.duration and
//     reports isPlaying until its last particle has died.
//   - playOnAwake: Play runs each time the object becomes active (so a template plays when created).
//     Deactivating the object stops and clears it without a log entry.
//   - The simulation steps in LateUpdate.
// The log lists Play, Stop, Clear and Emit calls (emission by rate is not logged), with the scaled
// time of the call and, for Emit, the count.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    Color startColor = Color::white;
    float startSize = 1;
    float startLifetime = 5;
    float startSpeed = 5;
    bool playOnAwake = true;
    int maxParticles = 1000;

    template <class V>
    void Fields(V& v) {
      v("duration", duration);
      v("loop", loop);
      v("startColor", startColor);
      v("startSize", startSize);
      v("startLifetime", startLifetime);
      v("startSpeed", startSpeed);
      v("playOnAwake", playOnAwake);
      v("maxParticles", maxParticles);
    }
  };

  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;

    template <class V>
    void Fields(V& v) {
      v("enabled", enabled);
      v("rateOverTime", rateOverTime);
    }
  };

  enum class Action { Play, Stop, Clear, Emit };
  struct LogEntry {
    Action action;
    int count = 0;  // Emit only
    float time = 0;
  };

  MainModule& main() { return _main; }
  const MainModule& main() const { return _main; }
  EmissionModule& emission() { return _emission; }
  const EmissionModule& emission() const { return _emission; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _playing && _emitting; }
  bool isStopped() const { return !_playing && _particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds into the current cycle.
  float time() const { return _time; }
  // Particles made since creation, by rate and by Emit.
  int totalEmitted() const { return _totalEmitted; }
  const std::vector<LogEntry>& log() const { return _log; }

  template <class V>
  void Fields(V& v) {
    v("_main", _main);
    v("_emission", _emission);
  }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  template <class F>
  void ForSystems(bool withChildren, F&& fn);
  void Record(Action action, int count = 0);
  void Spawn(int count);
  void Step(float dt);

  MainModule _main;
  EmissionModule _emission;
  bool _playing = false;
  bool _emitting = false;
  float _time = 0;
  float _emitCarry = 0;
  int _totalEmitted = 0;
  std::vector<float> _particles;  // remaining life of each
  std::vector<LogEntry> _log;
};

}  // namespace engine
