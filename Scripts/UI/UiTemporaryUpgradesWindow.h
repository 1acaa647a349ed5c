#pragma once
// The level-up choice of temporary upgrades. The game scope asks it to open whenever the hero's
// experience reaches its maximum. During a tower-defence level that is still going, it waits
// _openWindowDelay seconds of game time, offers one distinct random upgrade of the level's preset per
// button and freezes the game (time scale 0, input off) until the player picks one.
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/UI/UiTemporaryUpgradeButton.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Upgrades {
class PlayerUpgrade;
}

namespace Scripts::UI {

class UiTemporaryUpgradesWindow : public engine::Behaviour, public engine::Injectable<UiTemporaryUpgradesWindow> {
 public:
  // Keeps the collaborators and the current level's config, and hands itself to every
  // IUpgradesWindowAssignable below it (inactive ones too).
  void Construct(Units::Player::PlayerUnit& playerUnit, Core::GameSettings& gameSettings, Levels::Game& game,
                 Units::Spawner::EnemySpawner& enemySpawner,
                 Core::Services::InputService::Interfaces::IInputService& inputService);

  // Not awaited. Ignored while open or opening, outside a tower-defence level, once the level is won
  // or lost, and when the wave is as good as over (all spawned, none alive). A level left, won or lost
  // during the delay opens nothing. The offers are those of the level being played.
  void Open();
  // Refills the offers from the current level's preset and deals each button, in order, a different
  // one at random. Buttons beyond the preset's upgrades keep what they had; Open does not open then.
  void SetupButtons();
  // Window off, the hero's experience back to 0, time scale 1, input on.
  void Close();

  bool IsOpened() const { return _isOpened; }
  float OpenWindowDelay() const { return _openWindowDelay; }
  std::vector<UiTemporaryUpgradeButton*> UpgradeButtons() const;
  Levels::LevelConfig* LevelConfig() const;

  template <class V>
  void Fields(V& v) {
    v("_openWindowDelay", _openWindowDelay);
    v("_uiUpgradeButtons", _uiUpgradeButtons);
  }

 private:
  bool CanOpen() const;
  // Idle, or the tower-defence level won or lost.
  bool LevelOver() const;
  // The preset's upgrades that are set.
  size_t OfferCount() const;
  void RefreshLevelConfig();
  engine::Task<void> OpenAfterDelay(engine::CancellationToken token);

  float _openWindowDelay = 1;
  std::vector<engine::Ref<UiTemporaryUpgradeButton>> _uiUpgradeButtons;

  std::vector<engine::Ref<::Scripts::Upgrades::PlayerUpgrade>> _allUpgrades;
  engine::CancellationToken _cancellationToken;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<Core::GameSettings> _gameSettings;
  // Scoped plain types of the game scope's container, which outlives this scene's components.
  Levels::Game* _game = nullptr;
  Core::Services::InputService::Interfaces::IInputService* _inputService = nullptr;
  engine::Ref<Units::Spawner::EnemySpawner> _enemySpawner;
  engine::Ref<Levels::LevelConfig> _levelConfig;
  bool _isOpened = false;
};

}  // namespace Scripts::UI
