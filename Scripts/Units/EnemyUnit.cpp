#include "Scripts/Units/EnemyUnit.h"

#include <algorithm>

#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"

namespace Scripts::Units {

void EnemyUnitRegistry::Add(EnemyUnit* enemy) {
  engine::Ref<EnemyUnit> handle(enemy);
  if (std::find(_enemies.begin(), _enemies.end(), handle) == _enemies.end()) _enemies.push_back(handle);
}

void EnemyUnitRegistry::Remove(EnemyUnit* enemy) { std::erase(_enemies, engine::Ref<EnemyUnit>(enemy)); }

const std::vector<engine::Ref<EnemyUnit>>& EnemyUnit::AllEnemies() {
  return engine::World::Current().Service<EnemyUnitRegistry>().Items();
}

Markers::DirectionArrow* EnemyUnit::DirectionArrow() const { return _directionArrow.Get(); }
void EnemyUnit::SetDirectionArrow(Markers::DirectionArrow* arrow) { _directionArrow = arrow; }
Core::Components::VisibleStatusCallbacks* EnemyUnit::VisibleStatus() const { return _visibleStatus.Get(); }
EnemyDirectionArrowVisible* EnemyUnit::DirectionArrowVisible() const { return _directionArrowVisible.Get(); }

void EnemyUnit::Initialize() {
  _agent = std::make_unique<UnitAgent>(this, _navigationAgent.Get());
  _lookAt = std::make_unique<UnitLookAt>(this, kLookAtTargetSpeed, 0.0f);
  EnemyUnitRegistry& registry = engine::World::Current().Service<EnemyUnitRegistry>();
  registry.Add(this);
  Extensions::UnitExtensions::RaiseEnemiesCountChanged(registry.Count());
}

void EnemyUnit::OnDestroy() {
  if (_hasDirectionArrow) {
    _hasDirectionArrow = false;
    if (Markers::DirectionArrow* arrow = _directionArrow.Get()) arrow->HideAndDestroy();
  }
  EnemyUnitRegistry* registry = engine::World::Current().FindService<EnemyUnitRegistry>();
  if (registry) registry->Remove(this);
  Extensions::UnitExtensions::RaiseEnemiesCountChanged(registry ? registry->Count() : 0);
}

}  // namespace Scripts::Units
