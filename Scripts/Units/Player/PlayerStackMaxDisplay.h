#pragma once
// Shows a label over the hero on the screen while his carried stack is full and the level is idle.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Units/Player/UiStackMaxDisplay.h"
#include "Scripts/Units/Player/UiStackMaxDisplayRoot.h"

namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerStackMaxDisplay : public engine::Behaviour, public engine::Injectable<PlayerStackMaxDisplay> {
 public:
  // Takes the main camera and makes the label under the root.
  void Construct(engine::IObjectResolver& container, UiStackMaxDisplayRoot& root);

  UiStackMaxDisplay* Display() const { return _uiStackMaxDisplay.Get(); }

  void Start() override;
  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("_playerUnit", _playerUnit);
    v("_uiStackMaxDisplayTemplate", _uiStackMaxDisplayTemplate);
    v("_displayPoint", _displayPoint);
  }

 private:
  void HandleStateChanged(Levels::Game::State state);
  void HandleItemsCountChanged(int);
  void UpdateDisplay();
  void Show();
  void Hide();

  engine::Ref<PlayerUnit> _playerUnit;
  engine::Ref<UiStackMaxDisplay> _uiStackMaxDisplayTemplate;
  engine::Ref<engine::Transform> _displayPoint;

  // Kept from injection to Start only, where the game is resolved.
  engine::IObjectResolver* _container = nullptr;
  engine::Ref<UiStackMaxDisplayRoot> _root;
  engine::Ref<UiStackMaxDisplay> _uiStackMaxDisplay;
  // A scope service; it outlives the hero.
  Levels::Game* _game = nullptr;
  engine::Ref<engine::Camera> _camera;
  engine::ScopedConnection _stateChanged;
  engine::ScopedConnection _itemsCountChanged;
};

}  // namespace Scripts::Units::Player
