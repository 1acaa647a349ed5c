/*
 * Runs a container from being built to being destroyed: its stock, upgrade button, registration
 * and level events. Initialize makes the stock, and Update does nothing until it exists. From then
 * on Update drives the timer behind CheckDistance, which weighs game state, popup, won levels,
 * storage level and hero distance to show or hide the button. Start connects the level events;
 * without a resolver it leaves _game null and the state test is passed over.
 */
#include "Scripts/Buildings/Base/ResourceContainer.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerButton.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/UI/Upgrades/UpgradesCanvas.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings::Base {

void ResourceContainer::Initialize() {
  // A second run would replace the stock and register the container again.
  if (_initialized) return;
  _resource = CreateResource();
  _checkDistanceToPlayerTimer = Core::Components::Timer([this] { CheckDistance(); }, 0.33f);
  engine::IObjectResolver* resolver = ObjectResolver();
  if (resolver != nullptr) _playerUnit = &resolver->Resolve<Units::Player::PlayerUnit>();
  // The stock and, with a resolver, the hero are ready here, but there is no button yet and the
  // registry does not know this container.
  OnResourceContainerInitialized();
  if (resolver != nullptr) {
    CreateUpgradeButton(*resolver);
    ResourceContainers& containers = resolver->Resolve<ResourceContainers>();
    _resourceContainers = &containers;
    containers.Register(this);
  }
  // Read from progress once; after this OnLevelWin adds one for each win.
  _passedLevelsCount = Progression::GameProgression::PassedLevelsCount();
  _initialized = true;
}

void ResourceContainer::CreateUpgradeButton(engine::IObjectResolver& resolver) {
  UI::UiUpgradeResourceContainerButton* buttonTemplate = _upgradeButtonTemplate.Get();
  if (buttonTemplate == nullptr) return;
  auto& canvas = resolver.Resolve<Scripts::UI::Upgrades::UpgradesCanvas>();
  UI::UiUpgradeResourceContainerButton* button = engine::Instantiate(buttonTemplate, canvas.transform());
  // Drawn behind the canvas's other children.
  button->transform()->SetAsFirstSibling();
  button->Init(*this, resolver.Resolve<UI::UiUpgradeResourceContainerWindow>(),
               resolver.Resolve<Core::Services::Haptic::HapticService>());
  _upgradeButton = button;
}

UI::UiUpgradeResourceContainerButton* ResourceContainer::UpgradeButton() const { return _upgradeButton.Get(); }

engine::Transform* ResourceContainer::ButtonPoint() const {
  engine::Transform* point = _upgradeButtonPoint.Get();
  return point != nullptr ? point : transform();
}

void ResourceContainer::CheckDistance() {
  UI::UiUpgradeResourceContainerButton* button = _upgradeButton.Get();
  if (button == nullptr) return;
  // Tested before the popup, so leaving idle hides the button even while the popup is open.
  if (_game != nullptr && _game->CurrentState() != Levels::Game::State::Idle) {
    button->DisableButton();
    return;
  }
  const UI::UiUpgradeResourceContainerWindow* popup = button->UpgradeWindow();
  // These early returns leave the button as it is. With a threshold of 3, two won levels stop here
  // (2 < 3); after the third the distance decides.
  if ((popup != nullptr && popup->IsOpened()) || _passedLevelsCount < _passedLevelsToEnableButton) return;
  if (IsMaxLevel()) return;
  const Units::Player::PlayerUnit* hero = PlayerUnit();
  if (hero == nullptr) return;
  // The limit itself counts as near: at the default 4, a hero 4.0 away shows the button and one
  // 4.1 away hides it.
  if (engine::Vector3::Distance(hero->transform()->position(), ButtonPoint()->position()) <= _distanceToEnableButton)
    button->EnableButton();
  else
    button->DisableButton();
}

void ResourceContainer::OnGameStateChanged(Levels::Game::State state) {
  // Going back to idle needs nothing here, as the next CheckDistance can show the button again.
  // Leaving idle hides it at once instead of up to 0.33 s later.
  if (state == Levels::Game::State::Idle) return;
  if (UI::UiUpgradeResourceContainerButton* button = _upgradeButton.Get()) button->DisableButton();
}

void ResourceContainer::Start() {
  engine::IObjectResolver* resolver = ObjectResolver();
  if (resolver == nullptr) return;
  Levels::Game& game = resolver->Resolve<Levels::Game>();
  _game = &game;
  _stateChanged = game.StateChanged.Subscribe(this, &ResourceContainer::OnGameStateChanged);
  _levelWin = game.StateMachine().GetState<Levels::States::TowerDefenceState>().LevelWin.Subscribe(
      this, &ResourceContainer::OnLevelWin);
}

void ResourceContainer::Update() {
  // The timer gets its callback in Initialize together with the stock, so neither is ticked before
  // that.
  if (!_resource) return;
  _checkDistanceToPlayerTimer.Tick(engine::Time::deltaTime());
  OnUpdate(engine::Time::deltaTime());
}

bool ResourceContainer::HasArrivalSlots() const {
  const Units::Enemies::EnemyArrivalPoints* points = GetEnemyArrivalPoints();
  // Only whether a closest point exists matters; the point itself is dropped.
  return points != nullptr && points->GetClosestPoint(transform()->position()) != nullptr;
}

void ResourceContainer::Shake() {
  if (_shakeOnStealing) ShakeView(_shakeSettings);
}

Units::Player::PlayerUnit* ResourceContainer::PlayerUnit() const { return _playerUnit.Get(); }

void ResourceContainer::ShakeFromRest(engine::Transform* target, const engine::Quaternion& rest,
                                      const Animations::ShakeSettings& settings) {
  if (target == nullptr) return;
  // The running shake is stopped first, or it would go on turning the part. The rest rotation is
  // then set because a shake cut off midway leaves the part tilted, and repeated thefts would add
  // up.
  engine::Tween::Kill(target);
  target->SetLocalRotation(rest);
  Animations::AnimationShortCuts::PerformShake(target, settings);
}

void ResourceContainer::OnDestroyed() {
  // Registration happens in Initialize, so a container that was never built has nothing to undo.
  if (_initialized)
    if (ResourceContainers* containers = _resourceContainers.Get()) containers->Unregister(this);
  _levelWin.Disconnect();
  _stateChanged.Disconnect();
  OnDestroyOverride();
}

}  // namespace Scripts::Buildings::Base
