/*
 * Holds three key codes and two references, which Fields hands by name to a visitor.
 */
#pragma once
// Debug key bindings kept with the game scene; nothing acts on them.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Core/GameSettings.h"

namespace Scripts::Core {

class DebugOperations : public engine::Behaviour {
 public:
  engine::KeyCode ReloadSceneKey() const { return _reloadSceneKey; }
  engine::KeyCode DisableMinionsKey() const { return _disableMinionsKey; }
  engine::KeyCode EnableMinionsKey() const { return _enableMinionsKey; }

  template <class V>
  void Fields(V& v) {
    // The strings are the names a visitor knows the fields by, so renaming a member must leave its
    // string alone.
    v("_reloadSceneKey", _reloadSceneKey);
    v("_disableMinionsKey", _disableMinionsKey);
    v("_enableMinionsKey", _enableMinionsKey);
    v("_gameSettings", _gameSettings);
    v("_buildingsContainer", _buildingsContainer);
  }

 private:
  // R, N and M stand unless a visitor writes other keys.
  engine::KeyCode _reloadSceneKey = engine::KeyCode::R;
  engine::KeyCode _disableMinionsKey = engine::KeyCode::N;
  engine::KeyCode _enableMinionsKey = engine::KeyCode::M;
  // These two have no getter and are reached only through Fields.
  engine::Ref<GameSettings> _gameSettings;
  engine::Ref<Buildings::BuildingsContainer> _buildingsContainer;
};

}  // namespace Scripts::Core
