/*
 * Ties one building to the upgrade popup through a button that floats over it on screen. Opening
 * hides the button, builds a card from the building's levels and gives it to the window, along
 * with a close callback that brings the button back. The card's behaviour is wrapped so that a
 * paid level-up rebuilds the card while the popup stays open. Init has to come first, since
 * LateUpdate does nothing before it. _isButtonEnabled changes when a scale animation starts, not
 * when it ends.
 */
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerButton.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"

namespace Scripts::Buildings::UI {

using Animations::AnimationShortCuts;

namespace {

// The card of a building with these storage levels, at its current level (clamped to them).
template <class Building, class Config>
ResourceContainerUpgradeInfo MakeInfo(Building& building, const std::vector<Config*>& levels) {
  ResourceContainerUpgradeInfo info;
  info.AnalyticsPrefix = building.gameObject()->name();
  info.IsMaxLevel = building.IsMaxLevel();
  info.Icon = building.UpgradeIcon();
  // The behaviour holds a Ref and checks it when it runs, since the card can be pressed long after
  // this function has returned.
  engine::Ref<Building> self(&building);
  info.UpgradeBehaviour = [self] {
    if (Building* b = self.Get()) b->UpLevel();
  };
  // Without levels the card keeps level 1 and zero values. Returning here also keeps std::clamp
  // from getting a lower bound of 1 above an upper bound of 0, which is undefined.
  if (levels.empty()) return info;
  const int count = static_cast<int>(levels.size());
  info.Level = std::clamp(building.GetCurrentLevel(), 1, count);
  const Config* current = levels[static_cast<size_t>(info.Level - 1)];
  // Levels count from 1 and the vector from 0. With three levels and the building at 2, current is
  // levels[1] and next is levels[2]; at 3 the min keeps next at levels[2], so both values come out
  // equal instead of reading past the end.
  const Config* next = levels[static_cast<size_t>(std::min(info.Level + 1, count) - 1)];
  if (current != nullptr) info.CurrentValue = static_cast<int>(current->ResourceSettings().MaxValue());
  if (next != nullptr) {
    info.NextValue = static_cast<int>(next->ResourceSettings().MaxValue());
    // The price belongs to the level being bought, so it comes from the next config and not from
    // the current one.
    info.UpgradeCost = next->UpgradeCost();
  }
  return info;
}

}  // namespace

void UiUpgradeResourceContainerButton::Init(Base::ResourceContainer& resourceContainer,
                                            UiUpgradeResourceContainerWindow& upgradeWindow,
                                            Core::Services::Haptic::HapticService& hapticService) {
  _resourceContainer = &resourceContainer;
  _upgradeWindow = &upgradeWindow;
  _hapticService = &hapticService;
  if (engine::IObjectResolver* resolver = resourceContainer.ObjectResolver())
    _gameSettings = &resolver->Resolve<Core::GameSettings>();
  // Taken before this button starts any scale animation, because EnableButton uses it as the size
  // to grow to.
  _regularScale = transform()->localScale();
  if (engine::Button* button = _button.Get())
    button->onClick().AddListener(this, &UiUpgradeResourceContainerButton::OpenWindow);
  _camera = engine::Camera::main();
  _isMaxLevel = resourceContainer.IsMaxLevel();
  gameObject()->SetActive(false);
  _isButtonEnabled = false;
  _initialized = true;
}

UiUpgradeResourceContainerWindow* UiUpgradeResourceContainerButton::UpgradeWindow() const { return _upgradeWindow.Get(); }

void UiUpgradeResourceContainerButton::LateUpdate() {
  if (!_initialized) return;
  const Base::ResourceContainer* container = _resourceContainer.Get();
  const engine::Camera* camera = _camera.Get();
  // The camera kept by Init may be gone, in which case the present main camera takes over for this
  // frame.
  if (camera == nullptr) camera = engine::Camera::main();
  if (container == nullptr || camera == nullptr) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(container->ButtonPoint()->position());
  transform()->SetPosition({screen.x, screen.y, 0});
}

void UiUpgradeResourceContainerButton::UpdateButtonActive() {
  const Base::ResourceContainer* container = _resourceContainer.Get();
  _isMaxLevel = container == nullptr || container->IsMaxLevel();
  if (!_isMaxLevel) {
    EnableButton();
    return;
  }
  // A scale animation still running must not go on working on a button that is switched off here
  // at once.
  engine::Tween::Kill(transform());
  gameObject()->SetActive(false);
  _isButtonEnabled = false;
}

// The level test uses the flag last stored by Init or UpdateButtonActive; the building itself is
// not asked here.
void UiUpgradeResourceContainerButton::EnableButton() {
  if (_isButtonEnabled || _isMaxLevel) return;
  engine::Tween::Kill(transform());
  AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
  if (engine::Button* button = _button.Get()) button->SetInteractable(true);
  _isButtonEnabled = true;
}

void UiUpgradeResourceContainerButton::DisableButton() {
  if (!_isButtonEnabled) return;
  // A scale-in may still be under way, and two animations on one transform would pull against each
  // other.
  engine::Tween::Kill(transform());
  AnimationShortCuts::DisableAnimation(transform(), 0.3f);
  if (engine::Button* button = _button.Get()) button->SetInteractable(false);
  _isButtonEnabled = false;
}

void UiUpgradeResourceContainerButton::OpenWindow() {
  UiUpgradeResourceContainerWindow* window = _upgradeWindow.Get();
  if (window == nullptr || window->IsOpened() || _resourceContainer.Get() == nullptr) return;
  // This also clears _isButtonEnabled, without which the EnableButton call made after closing
  // would return early and the button would stay away.
  DisableButton();
  UpdateWindow();
  window->Open();
}

void UiUpgradeResourceContainerButton::UpdateWindow() {
  UiUpgradeResourceContainerWindow* window = _upgradeWindow.Get();
  if (window == nullptr) return;
  ResourceContainerUpgradeInfo info = GetUpgradeInfo();
  engine::Ref<UiUpgradeResourceContainerButton> self(this);
  // The level goes up first, so that the UpdateWindow call after it reads the new level, value and
  // price. That call wraps a fresh behaviour for the next press, which lets the player buy several
  // levels without closing the popup. The button is held by Ref, as it may be gone by the time of
  // the press.
  info.UpgradeBehaviour = [self, levelUp = std::move(info.UpgradeBehaviour)] {
    if (levelUp) levelUp();
    if (UiUpgradeResourceContainerButton* button = self.Get()) {
      button->UpdateWindow();
      button->PerformHaptic();
    }
  };
  window->Setup(info, _windowTitle);
  // Each rebuild sets the callback again, replacing the previous one, so closing runs it once
  // however many levels were bought.
  window->SetCallbackOnClose([self] {
    if (UiUpgradeResourceContainerButton* button = self.Get()) button->UpdateButtonActive();
  });
}

// The cast picks the building type whose level list MakeInfo can read. A dynamic_cast of null
// gives null, so a missing building falls through to the empty card as well.
ResourceContainerUpgradeInfo UiUpgradeResourceContainerButton::GetUpgradeInfo() const {
  ResourceContainerUpgradeInfo info;
  Base::ResourceContainer* container = _resourceContainer.Get();
  if (auto* warehouse = dynamic_cast<Warehouses::Warehouse*>(container)) info = MakeInfo(*warehouse, warehouse->Levels());
  else if (auto* mine = dynamic_cast<Mines::Mine*>(container)) info = MakeInfo(*mine, mine->Levels());
  else return info;
  info.Title = _upgradeTitle;
  info.Description = _upgradeDescription;
  return info;
}

void UiUpgradeResourceContainerButton::PerformHaptic() {
  const Core::GameSettings* settings = _gameSettings.Get();
  if (_hapticService != nullptr && settings != nullptr) _hapticService->PerformHaptic(settings->HapticSettings().OnUpgrade());
}

}  // namespace Scripts::Buildings::UI
