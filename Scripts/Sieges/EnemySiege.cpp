/*
 * Plays a siege as a queue of waves driven by the spawner's WaveCompleted event. StartSiege
 * reaches Begin directly or after a delay, and each completion then drops the front wave and
 * starts the next. A non-empty _waves is what marks a siege as running.
 */
#include "Scripts/Sieges/EnemySiege.h"

#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Sieges/EnemySiegePreset.h"

namespace Scripts::Sieges {

using Core::Extensions::DelayExtensions;

EnemySiege::EnemySiege(Units::Spawner::EnemySpawner& enemySpawner)
    : _enemySpawner(&enemySpawner), _cancellationToken(enemySpawner.destroyCancellationToken()) {
  _waves.reserve(4);
}

void EnemySiege::StartSiege(EnemySiegePreset* preset, float delay) {
  if (delay > 0) {
    StartSiegeAfter(engine::Ref<EnemySiegePreset>(preset), delay).Forget();
    return;
  }
  if (preset) Begin(*preset);
}

engine::Task<void> EnemySiege::StartSiegeAfter(engine::Ref<EnemySiegePreset> preset, float delay) {
  // A named local: g++ 12 mishandles an await inside a condition.
  const bool cancelled = co_await DelayExtensions::DelayCancelled(delay, _cancellationToken);
  if (cancelled) co_return;
  // Begin checks IsRunning only now, after the delay, so a siege begun in the meantime makes this
  // one a no-op.
  if (const EnemySiegePreset* p = preset.Get()) Begin(*p);
}

void EnemySiege::Begin(const EnemySiegePreset& preset) {
  Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get();
  if (!spawner || IsRunning()) return;
  // Works on a copy, as finished waves are erased from the list and the preset must stay whole.
  _waves.assign(preset.EnemyWaves().begin(), preset.EnemyWaves().end());
  if (_waves.empty()) return;
  spawner->SetSpawnPoint(preset.EnemySpawnPoint());
  _waveCompleted = spawner->WaveCompleted.Subscribe(this, &EnemySiege::StartNextWaveOrComplete);
  spawner->StartWave(_waves.front(), 0);
}

void EnemySiege::StartNextWaveOrComplete() {
  if (_waves.empty()) return;
  // The front wave is the one that just ended. With two waves, the first completion starts the
  // second and the next one ends the siege.
  _waves.erase(_waves.begin());
  Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get();
  if (!_waves.empty()) {
    if (spawner) spawner->StartWave(_waves.front(), _waves.front().StartWaveDelay());
    return;
  }
  _waveCompleted.Disconnect();
  if (spawner) spawner->UnsetSpawnPoint();
  // Raised last, with the list empty and the connection dropped, so a handler can start a new
  // siege from here.
  SiegeCompleted.Invoke();
}

void EnemySiege::Stop() {
  if (Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get()) spawner->Stop();
  _waveCompleted.Disconnect();
  _waves.clear();
}

}  // namespace Scripts::Sieges
