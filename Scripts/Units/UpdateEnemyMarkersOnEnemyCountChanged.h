#pragma once
// When the number of enemies changes, gives the thieves' arrows freed by the change to thieves that
// are off screen, up to the settings' cap.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Core/GameSettings.h"

namespace Scripts::Units {

class UpdateEnemyMarkersOnEnemyCountChanged : public engine::Behaviour,
                                             public engine::Injectable<UpdateEnemyMarkersOnEnemyCountChanged> {
 public:
  void Construct(Core::GameSettings& gameSettings) { _gameSettings = &gameSettings; }

  // Each thief that carries stolen items, is off screen and has no shown arrow updates its arrow,
  // oldest enemy first, unless as many arrows as enemies, or as the cap, are shown already.
  void OnEnemiesCountChanged(int enemiesCount);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int MaxEnemyMarkersCount() const;

  engine::Ref<Core::GameSettings> _gameSettings;
  engine::ScopedConnection _enemiesCountChanged;
};

}  // namespace Scripts::Units
