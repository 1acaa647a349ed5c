/*
 * Turns the enemy's visibility events into showing and hiding its direction arrow, while
 * UpdateMarkerVisibility applies the present status without waiting for an event. The cap is
 * tested only when showing. An arrow refused there stays hidden until ShowMarker is called again,
 * as no place is kept for it.
 */
#include "Scripts/Units/EnemyDirectionArrowVisible.h"

#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Markers/DirectionArrow.h"

namespace Scripts::Units {

void EnemyDirectionArrowVisible::Construct(Core::GameSettings& gameSettings) {
  _gameSettings = &gameSettings;
  // Dropping the old subscriptions first keeps a repeated Construct from handling each event
  // twice.
  _subscriptions.Clear();
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr) return;
  if (Core::Components::VisibleStatusCallbacks* visible = enemy->VisibleStatus()) {
    _subscriptions += visible->BecameInvisible.Subscribe(this, &EnemyDirectionArrowVisible::ShowMarker);
    _subscriptions += visible->BecameVisible.Subscribe(this, &EnemyDirectionArrowVisible::HideMarker);
  }
}

void EnemyDirectionArrowVisible::UpdateMarkerVisibility() {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr || !enemy->HasDirectionArrow()) return;
  const Core::Components::VisibleStatusCallbacks* visible = enemy->VisibleStatus();
  // An enemy without visibility callbacks counts as off screen.
  if (visible != nullptr && visible->GetVisibleStatus()) {
    if (Markers::DirectionArrow* arrow = enemy->DirectionArrow()) arrow->Hide();
  } else {
    ShowMarker();
  }
}

void EnemyDirectionArrowVisible::ShowMarker() {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr || !enemy->HasDirectionArrow()) return;
  // With a cap of 3 and three arrows showing, a fourth stays hidden. Returning here hides nothing,
  // so an arrow that is already up remains.
  if (Extensions::UnitExtensions::GetEnemiesCountWithEnabledMarker() >= MaxEnemyMarkersCount()) return;
  if (Markers::DirectionArrow* arrow = enemy->DirectionArrow()) arrow->Show();
}

int EnemyDirectionArrowVisible::MaxEnemyMarkersCount() const {
  const Core::GameSettings* settings = _gameSettings.Get();
  return settings ? settings->MaxEnemyMarkersCount() : kDefaultMaxEnemyMarkersCount;
}

void EnemyDirectionArrowVisible::HideMarker() {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr || !enemy->HasDirectionArrow()) return;
  if (Markers::DirectionArrow* arrow = enemy->DirectionArrow()) arrow->Hide();
}

}  // namespace Scripts::Units
