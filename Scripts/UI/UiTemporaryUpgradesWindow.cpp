/*
 * Opens and closes the upgrade choice around a pause of the game. Open checks the state of play
 * and starts OpenAfterDelay, which checks again after the wait, deals the offers through
 * SetupButtons and only then freezes time and blocks input. Close undoes both and is called by the
 * button the player picks. _isOpened covers the wait as well as the visible window, so every path
 * that gives up after the wait must clear it, except the one where the component is destroyed.
 */
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Extensions/ListExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Upgrades/PlayerUpgrade.h"
#include "Scripts/Upgrades/PlayerUpgradesPreset.h"

namespace Scripts::UI {

using Core::Services::InputService::Interfaces::InputBlocker;

void UiTemporaryUpgradesWindow::Construct(Units::Player::PlayerUnit& playerUnit, Core::GameSettings& gameSettings,
                                          Levels::Game& game, Units::Spawner::EnemySpawner& enemySpawner,
                                          Core::Services::InputService::Interfaces::IInputService& inputService) {
  _playerUnit = &playerUnit;
  _gameSettings = &gameSettings;
  _game = &game;
  _enemySpawner = &enemySpawner;
  _inputService = &inputService;
  // A starting capacity and not a limit; a larger preset makes the vector grow.
  _allUpgrades.reserve(4);
  RefreshLevelConfig();
  // Cancelled when this component is destroyed, which is how OpenAfterDelay learns that it must
  // stop.
  _cancellationToken = destroyCancellationToken();
  for (IUpgradesWindowAssignable* assignable : GetComponentsInChildren<IUpgradesWindowAssignable>(true))
    assignable->Assign(*this);
}

// Unset buttons stay in the result as null, so positions match _uiUpgradeButtons; callers must
// check each pointer.
std::vector<UiTemporaryUpgradeButton*> UiTemporaryUpgradesWindow::UpgradeButtons() const {
  std::vector<UiTemporaryUpgradeButton*> buttons;
  buttons.reserve(_uiUpgradeButtons.size());
  for (const engine::Ref<UiTemporaryUpgradeButton>& button : _uiUpgradeButtons) buttons.push_back(button.Get());
  return buttons;
}

Levels::LevelConfig* UiTemporaryUpgradesWindow::LevelConfig() const { return _levelConfig.Get(); }

void UiTemporaryUpgradesWindow::RefreshLevelConfig() {
  // The level being played, which the first-wave tutorial may have put in place of the stored one.
  if (_game && _game->CurrentState() == Levels::Game::State::TowerDefence)
    if (Levels::LevelConfig* playing = _game->TowerDefenceGameState().CurrentLevel()) {
      _levelConfig = playing;
      return;
    }
  // Reached when no tower-defence level is being played. Without settings the config from an
  // earlier refresh stays.
  if (const Core::GameSettings* settings = _gameSettings.Get())
    _levelConfig = Progression::GameProgression::GetCurrentLevel(settings->AllLevels());
}

// Uses _game unchecked: OpenAfterDelay calls it after CanOpen has already refused a null _game.
bool UiTemporaryUpgradesWindow::LevelOver() const {
  const Levels::Game::State state = _game->CurrentState();
  return state == Levels::Game::State::Idle ||
         (state == Levels::Game::State::TowerDefence && _game->TowerDefenceGameState().LevelEnded());
}

bool UiTemporaryUpgradesWindow::CanOpen() const {
  if (_isOpened || !_game) return false;
  if (_game->CurrentState() != Levels::Game::State::TowerDefence) return false;
  // Lost, or won and waiting for its window.
  if (_game->TowerDefenceGameState().LevelEnded()) return false;
  const Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get();
  // Both conditions are needed: with no enemy alive but more still to spawn, the fight goes on and
  // the window may open. Without a spawner this check is skipped.
  if (spawner && spawner->AllEnemiesWereSpawned() && Extensions::UnitExtensions::AreAllEnemiesDead()) return false;
  return true;
}

void UiTemporaryUpgradesWindow::Open() {
  if (!CanOpen()) return;
  OpenAfterDelay(_cancellationToken).Forget();
}

engine::Task<void> UiTemporaryUpgradesWindow::OpenAfterDelay(engine::CancellationToken token) {
  // Set before the wait, so a second Open during the delay is refused by CanOpen and cannot start
  // another task.
  _isOpened = true;
  // Destroyed meanwhile: this is gone, touch nothing.
  if (co_await Core::Extensions::DelayExtensions::DelayCancelled(_openWindowDelay, token)) co_return;

  // The level may have ended or been left during the delay. Clearing the flag lets a later Open
  // through.
  if (LevelOver()) {
    _isOpened = false;
    co_return;
  }

  // The level may have changed since Construct, so the config is read again before offers are
  // counted or dealt.
  RefreshLevelConfig();
  // A short preset would leave a button without an offer over a frozen game.
  if (const size_t offers = OfferCount(); offers < _uiUpgradeButtons.size()) {
    const Levels::LevelConfig* level = _levelConfig.Get();
    engine::Debug::LogError("UiTemporaryUpgradesWindow: level '" + (level ? level->name() : std::string("none")) +
                                "' offers " + std::to_string(offers) + " temporary upgrades for " +
                                std::to_string(_uiUpgradeButtons.size()) + " buttons; the choice does not open",
                            this);
    // Nothing has been frozen or blocked yet, so clearing the flag is all the undoing this exit
    // needs.
    _isOpened = false;
    co_return;
  }
  SetupButtons();
  gameObject()->SetActive(true);
  engine::Time::SetTimeScale(0);
  if (_inputService) _inputService->DisableInput(InputBlocker::TemporaryUpgrades);
}

// Must skip unset entries just as SetupButtons does, since this count decides whether every button
// can get an offer. A preset of 4 entries with 1 unset counts 3: enough for 3 buttons, too few for
// 4.
size_t UiTemporaryUpgradesWindow::OfferCount() const {
  const Levels::LevelConfig* level = _levelConfig.Get();
  const ::Scripts::Upgrades::PlayerUpgradesPreset* preset = level ? level->PlayerUpgradesPreset() : nullptr;
  size_t count = 0;
  if (preset)
    for (const engine::Ref<::Scripts::Upgrades::PlayerUpgrade>& upgrade : preset->Upgrades())
      if (upgrade) ++count;
  return count;
}

void UiTemporaryUpgradesWindow::SetupButtons() {
  // Refilled for each choice, because dealing removes the picked upgrades from the list.
  _allUpgrades.clear();
  const Levels::LevelConfig* level = _levelConfig.Get();
  if (const ::Scripts::Upgrades::PlayerUpgradesPreset* preset = level ? level->PlayerUpgradesPreset() : nullptr)
    for (const engine::Ref<::Scripts::Upgrades::PlayerUpgrade>& upgrade : preset->Upgrades())
      if (upgrade) _allUpgrades.push_back(upgrade);

  Units::Player::PlayerUnit* player = _playerUnit.Get();
  for (const engine::Ref<UiTemporaryUpgradeButton>& buttonRef : _uiUpgradeButtons) {
    UiTemporaryUpgradeButton* button = buttonRef.Get();
    // A skipped button uses up no offer.
    if (!button || !player || _allUpgrades.empty()) continue;
    const engine::Ref<::Scripts::Upgrades::PlayerUpgrade>& picked = Core::Extensions::ListExtensions::GetRandomItem(_allUpgrades);
    // The picked item is a reference into _allUpgrades, so its address gives its index. With A, B,
    // C and B picked, the index is 1 and A, C remain for the next button.
    const auto index = &picked - _allUpgrades.data();
    button->Setup(*player, *picked.Get());
    // Erased only after Setup has used the reference, because erasing shifts later items into its
    // place. Removing it is what keeps the offers distinct.
    _allUpgrades.erase(_allUpgrades.begin() + index);
  }
}

void UiTemporaryUpgradesWindow::Close() {
  gameObject()->SetActive(false);
  // Reset while _isOpened is still true, so an Open called in response to this change is refused.
  if (Units::Player::PlayerUnit* player = _playerUnit.Get()) player->Experience().SetCurrentValue(0);
  // Undoes the freeze from OpenAfterDelay; the scale is set to 1 whatever it was before the window
  // opened.
  engine::Time::SetTimeScale(1);
  _isOpened = false;
  if (_inputService) _inputService->EnableInput(InputBlocker::TemporaryUpgrades);
}

}  // namespace Scripts::UI
