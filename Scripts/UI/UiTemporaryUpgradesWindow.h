#pragma once
// The level-up choice of temporary upgrades. The game scope asks it to open whenever the hero's
// experience reaches its maximum; the choice itself (the delay, the pause, the upgrade buttons)
// arrives with the window's own behaviour, so for now an accepted request only marks it open.
#include "Engine/Core/Component.h"

namespace Scripts::UI {

class UiTemporaryUpgradesWindow : public engine::Behaviour {
 public:
  // A request while the window is open or opening is ignored.
  void Open();
  bool IsOpened() const { return _isOpened; }
  float OpenWindowDelay() const { return _openWindowDelay; }

  template <class V>
  void Fields(V& v) {
    v("_openWindowDelay", _openWindowDelay);
  }

 private:
  float _openWindowDelay = 1;
  bool _isOpened = false;
};

}  // namespace Scripts::UI
