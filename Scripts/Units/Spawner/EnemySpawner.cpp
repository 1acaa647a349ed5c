#include "Scripts/Units/Spawner/EnemySpawner.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Units/Deaths/UnitDeath.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"

namespace Scripts::Units::Spawner {

using Core::Extensions::DelayExtensions;
using TowerDefence::Waves::EnemiesPreset;
using TowerDefence::Waves::EnemyConfigAmount;

namespace {

// The config of the enemy at that position when the group's counts are laid end to end; past the
// end, the last entry's.
Base::Configs::EnemyConfig* ConfigAt(const std::vector<EnemyConfigAmount>& group, int position) {
  int end = 0;
  for (const EnemyConfigAmount& amount : group) {
    end += amount.Count();
    if (position < end) return amount.EnemyConfig();
  }
  return group.empty() ? nullptr : group.back().EnemyConfig();
}

}  // namespace

void EnemySpawner::Construct(EnemyFactory& enemyFactory, EnemySpawnPoints& enemySpawnPoints,
                             Player::PlayerUnit& playerUnit, Markers::MarkersManager& markersManager,
                             engine::IObjectResolver& resolver) {
  _enemyFactory = &enemyFactory;
  _enemySpawnPoints = &enemySpawnPoints;
  _playerUnit = &playerUnit;
  _markersManager = &markersManager;
  _resolver = &resolver;
  _spawnedEnemies.reserve(16);
  _enemiesSpawnDatas.reserve(8);
}

void EnemySpawner::Start() {
  if (_resolver) _resourceContainers = &_resolver->Resolve<Buildings::ResourceContainers>();
}

void EnemySpawner::StartWave(const TowerDefence::Waves::EnemyWave& wave, float delay) {
  std::shared_ptr<const TowerDefence::Waves::EnemyWave> copy = wave.Clone();
  if (delay > 0) {
    StartWaveAfter(std::move(copy), delay, _stopCount, destroyCancellationToken()).Forget();
    return;
  }
  Begin(std::move(copy));
}

engine::Task<void> EnemySpawner::StartWaveAfter(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave,
                                                float delay, int stopCount, engine::CancellationToken token) {
  // A named local: g++ 12 mishandles an await inside a condition.
  const bool cancelled = co_await DelayExtensions::DelayCancelled(delay, token);
  if (cancelled) co_return;
  // A Stop during the delay (a lost siege) calls this start off too.
  if (stopCount != _stopCount) co_return;
  Begin(std::move(wave));
}

void EnemySpawner::Begin(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave) {
  ++_waveVersion;
  _spawnedEnemiesCount = 0;
  _currentWave = std::move(wave);
  _totalEnemiesCount = _currentWave->GetTotalEnemiesCount();
  _enemiesSpawned = false;
  _hasWave = true;
  _spawnedEnemies.clear();
  _enemiesSpawnDatas.clear();
  for (const EnemiesPreset* preset : _currentWave->GetEnemyPresets()) _enemiesSpawnDatas.emplace_back(preset);
}

void EnemySpawner::Stop() {
  ++_waveVersion;
  ++_stopCount;
  _currentWave.reset();
  _enemiesSpawned = false;
  _hasWave = false;
  // Their presets belonged to the wave just let go.
  _enemiesSpawnDatas.clear();
}

void EnemySpawner::Update() {
  if (!_hasWave) return;
  // A wave of no enemies is over at once; nothing else would ever end it.
  if (!_enemiesSpawned && _totalEnemiesCount <= 0) {
    _enemiesSpawnDatas.clear();
    FinishSpawning();
    return;
  }
  const Buildings::ResourceContainers* containers = _resourceContainers.Get();
  if (containers == nullptr || !containers->HasAnyResourcesInContainers()) return;
  HandleSpawnDatas(engine::Time::deltaTime());
}

const SpawnPointKey* EnemySpawner::SpawnKeyOf(const EnemiesPreset& preset) const {
  if (_spawnPointOverride) return _immediateSpawnPoint.Get();
  if (const auto* defence = dynamic_cast<const TowerDefence::Waves::TowerDefenceEnemiesPreset*>(&preset))
    return defence->SpawnPoint();
  return nullptr;
}

void EnemySpawner::HandleSpawnDatas(float deltaTime) {
  // A listener of a spawn may start or stop a wave; the presets stay alive until this step ends and
  // the step ends with the first spawn after such a reset.
  const std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave = _currentWave;
  const int version = _waveVersion;
  auto reset = [&] { return version != _waveVersion; };

  for (size_t i = 0; i < _enemiesSpawnDatas.size(); ++i) {
    EnemiesSpawnData& data = _enemiesSpawnDatas[i];
    const EnemiesPreset& preset = *data.EnemiesPreset;
    const int count = preset.GetEnemiesCount();
    const auto removeThis = [&] { _enemiesSpawnDatas.erase(_enemiesSpawnDatas.begin() + static_cast<std::ptrdiff_t>(i)); };
    if (count == 0) {
      removeThis();
      return;
    }
    const SpawnPointKey* key = SpawnKeyOf(preset);
    const EnemySpawnPoints* spawnPoints = _enemySpawnPoints.Get();
    UnitSpawnPoint* point = spawnPoints ? spawnPoints->TryGetSpawnPoint(key) : nullptr;
    if (point == nullptr) {
      // The scene's start reports such keys; should one still come up, its enemies count as spawned
      // so that the wave can end.
      const int left = count - data.SpawnedEnemiesCount;
      // A preset that has sent all its enemies only waits out its pause: nothing is left out (a siege
      // that ended leaves its last preset so, without its spawn point).
      if (left <= 0) {
        removeThis();
        return;
      }
      engine::Debug::LogError("EnemySpawner: no spawn point carries the key '" +
                                  (key ? key->name() : std::string("none")) + "'; " + std::to_string(left) +
                                  " enemies of the wave are left out",
                              this);
      removeThis();
      _spawnedEnemiesCount += left;
      if (_spawnedEnemiesCount >= _totalEnemiesCount && !_enemiesSpawned) FinishSpawning();
      return;
    }
    UnitSpawnPoint& spawnPoint = *point;
    data.DelayToSpawnEnemy -= deltaTime;
    data.DelayToNextEnemiesGroup -= deltaTime;

    if (preset.SpawnCooldown() <= 0) {
      if (!data.DelayToNextEnemiesGroupInUse) {
        data.SpawnedEnemiesCount = count;
        data.DelayToNextEnemiesGroupInUse = true;
        data.DelayToNextEnemiesGroup = preset.DelayToStartNextEnemiesPreset();
        for (const EnemyConfigAmount& amount : preset.EnemyGroup())
          for (int k = 0; k < amount.Count(); ++k) {
            SpawnEnemy(amount.EnemyConfig(), spawnPoint);
            if (reset()) return;
          }
      } else if (data.DelayToNextEnemiesGroup <= 0) {
        removeThis();
        return;
      }
    } else {
      const int spawnedBefore = data.SpawnedEnemiesCount;
      if (data.DelayToSpawnEnemy <= 0 && data.SpawnedEnemiesCount >= count) {
        if (!data.DelayToNextEnemiesGroupInUse) {
          data.DelayToNextEnemiesGroup = preset.DelayToStartNextEnemiesPreset();
          if (data.DelayToNextEnemiesGroup <= 0) {
            removeThis();
            return;
          }
          data.DelayToNextEnemiesGroupInUse = true;
        } else if (data.DelayToNextEnemiesGroup <= 0) {
          removeThis();
          return;
        }
      }
      if (spawnedBefore == 0) {
        SpawnNextEnemy(data, spawnPoint);
        if (reset()) return;
      }
      if (data.DelayToSpawnEnemy <= 0 && data.SpawnedEnemiesCount < count) {
        SpawnNextEnemy(data, spawnPoint);
        if (reset()) return;
      }
    }

    // A preset with a pause after it holds the later ones until it is removed.
    if (preset.DelayToStartNextEnemiesPreset() > 0) return;
  }
}

void EnemySpawner::SpawnNextEnemy(EnemiesSpawnData& data, UnitSpawnPoint& spawnPoint) {
  const EnemiesPreset& preset = *data.EnemiesPreset;
  Base::Configs::EnemyConfig* config = ConfigAt(preset.EnemyGroup(), data.SpawnedEnemiesCount);
  data.SpawnedEnemiesCount += 1;
  data.DelayToSpawnEnemy = data.SpawnedEnemiesCount < preset.GetEnemiesCount() ? preset.SpawnCooldown() : 0;
  SpawnEnemy(config, spawnPoint);
}

void EnemySpawner::SpawnEnemy(Base::Configs::EnemyConfig* config, UnitSpawnPoint& spawnPoint) {
  engine::Transform* place = spawnPoint.transform();
  EnemyUnit* enemy = _enemyFactory ? _enemyFactory->Create(config, place->position(), place->rotation()) : nullptr;
  ShowSpawnPointArrow(spawnPoint);
  // An enemy that could not be made still counts toward the wave, which could never end otherwise.
  _spawnedEnemiesCount += 1;
  if (enemy) Watch(*enemy);
  if (_spawnedEnemiesCount != _totalEnemiesCount) return;
  FinishSpawning();
}

void EnemySpawner::FinishSpawning() {
  _enemiesSpawned = true;
  EnemiesSpawned.Invoke();
  if (_enemiesSpawned && _spawnedEnemies.empty()) WaveCompleted.Invoke();
}

void EnemySpawner::ShowSpawnPointArrow(UnitSpawnPoint& spawnPoint) {
  Markers::DirectionArrow* arrow = spawnPoint.DirectionArrow();
  // One whose lifetime ran out is already on its way out.
  if ((arrow == nullptr || arrow->InDestroying()) && _markersManager) {
    arrow = _markersManager->SpawnDirectionArrow(Markers::Data::ArrowType::Enemy);
    spawnPoint.SetDirectionArrow(arrow);
    if (arrow) arrow->SetTarget(spawnPoint.GetArrowPoint());
  }
  if (arrow) arrow->SetTime(_directionArrowLifetime);
}

void EnemySpawner::Watch(EnemyUnit& enemy) {
  engine::Ref<EnemyUnit> handle(&enemy);
  SpawnedEnemy& entry = _spawnedEnemies.emplace_back();
  entry.enemy = handle;
  if (Deaths::UnitDeath* death = enemy.Death())
    entry.deathPerformed = death->DeathPerformed.Subscribe([this, handle](Deaths::UnitDeath*) { OnEnemyDeath(handle); });
  entry.ranAway = enemy.RanAway.Subscribe([this, handle](EnemyUnit*) { OnEnemyRanAway(handle); });
}

void EnemySpawner::OnEnemyDeath(engine::Ref<EnemyUnit> enemy) {
  const auto found = std::find_if(_spawnedEnemies.begin(), _spawnedEnemies.end(),
                                  [&](const SpawnedEnemy& entry) { return entry.enemy == enemy; });
  // An enemy of an earlier wave is no longer this wave's to count.
  if (found == _spawnedEnemies.end()) return;
  _spawnedEnemies.erase(found);
  if (_enemiesSpawned && _spawnedEnemies.empty()) WaveCompleted.Invoke();
}

}  // namespace Scripts::Units::Spawner
