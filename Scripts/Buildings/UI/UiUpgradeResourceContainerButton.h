#pragma once
// The floating button over a warehouse or a mine that opens the storage-upgrade popup with the
// building's next storage level. Its building decides when it shows; it hides while the popup is open
// and for good once the building is at its last level.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Button.h"
#include "Scripts/Buildings/UI/ResourceContainerUpgradeInfo.h"

namespace engine {
class Camera;
}
namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}
namespace Scripts::Buildings::Base {
class ResourceContainer;
}

namespace Scripts::Buildings::UI {

class UiUpgradeResourceContainerWindow;

class UiUpgradeResourceContainerButton : public engine::Behaviour {
 public:
  // Called by its building once built: the button starts hidden.
  void Init(Base::ResourceContainer& resourceContainer, UiUpgradeResourceContainerWindow& upgradeWindow,
            Core::Services::Haptic::HapticService& hapticService);

  // Shown again below the last level; hidden for good at it.
  void UpdateButtonActive();
  // 0.4 s scale-in; nothing when shown or at the last level.
  void EnableButton();
  // 0.3 s scale-out; nothing when hidden.
  void DisableButton();
  // The tap: the button hides and the popup opens with the building's card; nothing while it is open.
  void OpenWindow();
  // Sets the popup up with the building's current card (again after each level-up).
  void UpdateWindow();
  // The card of the building's next level; empty for a building that is neither warehouse nor mine.
  ResourceContainerUpgradeInfo GetUpgradeInfo() const;
  void PerformHaptic();

  engine::Button* Button() const { return _button.Get(); }
  UiUpgradeResourceContainerWindow* UpgradeWindow() const;
  bool IsMaxLevel() const { return _isMaxLevel; }
  bool IsButtonEnabled() const { return _isButtonEnabled; }

  // Follows the building on screen, after everything has moved.
  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("_windowTitle", _windowTitle);
    v("_upgradeTitle", _upgradeTitle);
    v("_upgradeDescription", _upgradeDescription);
    v("_button", _button);
  }

 private:
  std::string _windowTitle = "Upgrade";
  std::string _upgradeTitle = "Capacity";
  std::string _upgradeDescription;
  engine::Ref<engine::Button> _button;

  engine::Ref<Base::ResourceContainer> _resourceContainer;
  engine::Ref<UiUpgradeResourceContainerWindow> _upgradeWindow;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<Core::GameSettings> _gameSettings;
  // Of the application scope, which outlives the scene.
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  engine::Vector3 _regularScale = engine::Vector3::one;
  bool _initialized = false;
  bool _isButtonEnabled = false;
  bool _isMaxLevel = false;
};

}  // namespace Scripts::Buildings::UI
