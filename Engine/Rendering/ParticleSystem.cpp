/*
 * Simulates an effect as a list of remaining lifetimes, stepped once per LateUpdate. Play and Stop
 * only set flags and the clock; Step ages particles whatever the flags say, then emits while both
 * flags are set. A one-shot drops _emitting first and _playing once its list is empty.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) fn(*system);
}

void ParticleSystem::Record(Action action, int count) { _log.push_back({action, count, Time::time()}); }

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    s.Record(Action::Play);
    // A stopped or finished system starts a new cycle; a running one carries on.
    if (!s._emitting) {
      s._time = 0;
      s._emitCarry = 0;
    }
    s._playing = true;
    s._emitting = true;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    s.Record(Action::Stop);
    s._playing = false;
    s._emitting = false;
    s._time = 0;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    s.Record(Action::Clear);
    s._particles.clear();
  });
}

void ParticleSystem::Emit(int count) {
  Record(Action::Emit, count);
  Spawn(count);
}

void ParticleSystem::Spawn(int count) {
  // Never negative, even if maxParticles was lowered below the live count, as clamp needs. With
  // 995 of 1000 alive, Emit(20) adds 5 and totalEmitted grows by 5, though the log says 20.
  const int room = std::max(0, _main.maxParticles - particleCount());
  const int n = std::clamp(count, 0, room);
  _particles.insert(_particles.end(), static_cast<size_t>(n), _main.startLifetime);
  _totalEmitted += n;
}

void ParticleSystem::OnEnable() {
  // Child systems are left to their own OnEnable and their own playOnAwake.
  if (_main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  _playing = false;
  _emitting = false;
  _time = 0;
  _emitCarry = 0;
  _particles.clear();
}

void ParticleSystem::LateUpdate() { Step(Time::deltaTime()); }

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  // Ageing comes before emission, so new particles keep their full life and dead ones free room
  // under the cap.
  for (float& life : _particles) life -= dt;
  _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](float life) { return life <= 0; }),
                   _particles.end());

  if (_playing && _emitting) {
    float emitTime = dt;
    if (!_main.loop && _time + dt >= _main.duration) {
      // Emits only for the part of the step inside the duration: at 4.9 of 5 s with dt 0.25, that
      // is 0.1 s.
      emitTime = std::max(0.0f, _main.duration - _time);
      _emitting = false;
    }
    _time += dt;
    if (_main.loop && _main.duration > 0) _time = std::fmod(_time, _main.duration);
    if (_emission.enabled && _emission.rateOverTime > 0) {
      // Fractions carry over: at rate 10 and dt 0.016 each step adds 0.16, so the seventh yields
      // one particle and keeps 0.12.
      _emitCarry += _emission.rateOverTime * emitTime;
      // The slack keeps float sums such as 20 x 0.1 s from coming out one particle short.
      const float whole = std::floor(_emitCarry + 1e-4f);
      _emitCarry -= whole;
      Spawn(static_cast<int>(whole));
    }
  }
  if (_playing && !_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine
