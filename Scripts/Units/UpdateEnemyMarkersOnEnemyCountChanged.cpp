/*
 * Listens for changes in the number of enemies and, when arrows are free, walks a copy of the
 * enemy list and asks the qualifying thieves to refresh their arrows. The subscription lives from
 * OnEnable to OnDisable, so a disabled component does not react.
 */
#include "Scripts/Units/UpdateEnemyMarkersOnEnemyCountChanged.h"

#include <vector>

#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Enemies/StolenResources.h"

namespace Scripts::Units {

void UpdateEnemyMarkersOnEnemyCountChanged::OnEnable() {
  _enemiesCountChanged = Extensions::UnitExtensions::EnemiesCountChanged().Subscribe(
      this, &UpdateEnemyMarkersOnEnemyCountChanged::OnEnemiesCountChanged);
}

void UpdateEnemyMarkersOnEnemyCountChanged::OnDisable() { _enemiesCountChanged.Disconnect(); }

int UpdateEnemyMarkersOnEnemyCountChanged::MaxEnemyMarkersCount() const {
  const Core::GameSettings* settings = _gameSettings.Get();
  return settings ? settings->MaxEnemyMarkersCount() : EnemyDirectionArrowVisible::kDefaultMaxEnemyMarkersCount;
}

void UpdateEnemyMarkersOnEnemyCountChanged::OnEnemiesCountChanged(int enemiesCount) {
  const int shown = Extensions::UnitExtensions::GetEnemiesCountWithEnabledMarker();
  // With 6 enemies and a cap of 3, two shown arrows let the loop run and three stop it; with 2
  // enemies left, two shown are already enough.
  if (shown >= enemiesCount || shown >= MaxEnemyMarkersCount()) return;
  // A copy: an enemy may leave the list while arrows change.
  const std::vector<engine::Ref<EnemyUnit>> enemies = EnemyUnit::AllEnemies();
  for (const engine::Ref<EnemyUnit>& ref : enemies) {
    EnemyUnit* enemy = ref.Get();
    if (enemy == nullptr || enemy->StolenResources().StolenResourcesList().empty()) continue;
    const Markers::DirectionArrow* arrow = enemy->DirectionArrow();
    // An arrow counts as shown only if the enemy reports one, the pointer is set and it is
    // enabled; otherwise the enemy stays a candidate.
    if (enemy->HasDirectionArrow() && arrow != nullptr && arrow->IsEnabled()) continue;
    const Core::Components::VisibleStatusCallbacks* visible = enemy->VisibleStatus();
    // An enemy without a visibility component is treated as off screen.
    if (visible != nullptr && visible->GetVisibleStatus()) continue;
    if (EnemyDirectionArrowVisible* arrowVisible = enemy->DirectionArrowVisible()) arrowVisible->UpdateMarkerVisibility();
  }
}

}  // namespace Scripts::Units
