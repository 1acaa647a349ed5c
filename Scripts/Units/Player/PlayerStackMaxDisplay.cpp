/*
 * Keeps a screen label in step with two conditions, the game's state and the free slots in the
 * hero's inventory. Both events lead to Show or Hide, which fade the label's canvas group, while
 * LateUpdate pins the label to a point in the world. Each fade first kills the one before it, so
 * the last decision wins.
 */
#include "Scripts/Units/Player/PlayerStackMaxDisplay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Player {

namespace {
constexpr float kFadeDuration = 0.5f;
}

void PlayerStackMaxDisplay::Construct(engine::IObjectResolver& container, UiStackMaxDisplayRoot& root) {
  _container = &container;
  _root = &root;
  _camera = engine::Camera::main();
  if (UiStackMaxDisplay* displayTemplate = _uiStackMaxDisplayTemplate.Get())
    _uiStackMaxDisplay = container.Instantiate(displayTemplate, root.transform());
}

void PlayerStackMaxDisplay::Start() {
  if (_container != nullptr) _game = &_container->Resolve<Levels::Game>();
  _container = nullptr;
  if (_game != nullptr) _stateChanged = _game->StateChanged.Subscribe(this, &PlayerStackMaxDisplay::HandleStateChanged);
  if (PlayerUnit* player = _playerUnit.Get())
    _itemsCountChanged = player->Inventory().ItemsCountChanged.Subscribe(this, &PlayerStackMaxDisplay::HandleItemsCountChanged);
  if (UiStackMaxDisplay* display = _uiStackMaxDisplay.Get()) {
    // Transparent and inactive from the start, so the first Show fades in from 0.
    if (engine::CanvasGroup* group = display->CanvasGroup()) group->SetAlpha(0);
    display->gameObject()->SetActive(false);
  }
}

// Runs after the frame's Update calls, so the label follows the place the hero has reached. It is
// moved while inactive too and is already in position when shown.
void PlayerStackMaxDisplay::LateUpdate() {
  UiStackMaxDisplay* display = _uiStackMaxDisplay.Get();
  const engine::Camera* camera = _camera.Get();
  const engine::Transform* point = _displayPoint.Get();
  if (display == nullptr || camera == nullptr || point == nullptr) return;
  display->transform()->SetPosition(camera->WorldToScreenPoint(point->position()));
}

void PlayerStackMaxDisplay::HandleStateChanged(Levels::Game::State state) {
  if (state != Levels::Game::State::Idle)
    Hide();
  else
    UpdateDisplay();
}

void PlayerStackMaxDisplay::HandleItemsCountChanged(int) { UpdateDisplay(); }

void PlayerStackMaxDisplay::UpdateDisplay() {
  const PlayerUnit* player = _playerUnit.Get();
  // The inventory is asked last, once the player is known to exist. A missing game or hero hides
  // the label.
  if (_game == nullptr || _game->CurrentState() != Levels::Game::State::Idle || player == nullptr ||
      player->Inventory().HasEmptySlot())
    Hide();
  else
    Show();
}

void PlayerStackMaxDisplay::Show() {
  UiStackMaxDisplay* display = _uiStackMaxDisplay.Get();
  if (display == nullptr) return;
  display->gameObject()->SetActive(true);
  engine::CanvasGroup* group = display->CanvasGroup();
  if (group == nullptr) return;
  // Drops a fade-out in progress, whose completion would switch the label off again. The new fade
  // starts from the current alpha, so a half-faded label does not jump.
  engine::Tween::Kill(group);
  engine::DOFade(group, 1, kFadeDuration).SetLink(display->gameObject());
}

void PlayerStackMaxDisplay::Hide() {
  UiStackMaxDisplay* display = _uiStackMaxDisplay.Get();
  if (display == nullptr) return;
  engine::CanvasGroup* group = display->CanvasGroup();
  if (group == nullptr) {
    // With no group to fade, the label is switched off at once.
    display->gameObject()->SetActive(false);
    return;
  }
  engine::Tween::Kill(group);
  // The label hangs under the UI root and not under this component, so the callback holds a Ref to
  // the label itself and needs nothing from here.
  engine::Ref<engine::GameObject> label(display->gameObject());
  engine::DOFade(group, 0, kFadeDuration).SetLink(display->gameObject()).OnComplete([label] {
    if (engine::GameObject* object = label.Get()) object->SetActive(false);
  });
}

}  // namespace Scripts::Units::Player
