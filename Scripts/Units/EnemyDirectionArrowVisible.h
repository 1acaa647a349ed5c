#pragma once
// Hides a thief's direction arrow while the thief is on screen and shows it while it is off screen,
// as long as fewer than the settings' cap of thief arrows are shown.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Units/EnemyUnit.h"

namespace Scripts::Units {

class EnemyDirectionArrowVisible : public engine::Behaviour, public engine::Injectable<EnemyDirectionArrowVisible> {
 public:
  // The cap without game settings.
  static constexpr int kDefaultMaxEnemyMarkersCount = 3;

  // Shows the arrow when the enemy's visibility turns off screen and hides it when it turns on.
  void Construct(Core::GameSettings& gameSettings);

  // With an arrow: hidden while the enemy is on screen, else ShowMarker.
  void UpdateMarkerVisibility();
  // With an arrow, shown while fewer than the cap of enemy arrows are shown.
  void ShowMarker();
  void HideMarker();

  int MaxEnemyMarkersCount() const;

  void OnDestroy() override { _subscriptions.Clear(); }

  template <class V>
  void Fields(V& v) {
    v("_enemyUnit", _enemyUnit);
  }

 private:
  engine::Ref<EnemyUnit> _enemyUnit;
  engine::Ref<Core::GameSettings> _gameSettings;
  engine::ConnectionBag _subscriptions;
};

}  // namespace Scripts::Units
