#pragma once
// The result window shown for winning a tower-defence level.
#include "Scripts/UI/UiMessageWindow.h"

namespace Scripts::UI {

class UiLevelCompletedWindow : public UiMessageWindow {
 protected:
  Core::Services::Haptic::Haptic GetHaptic() const override {
    const Core::HapticSettings* settings = HapticSettings();
    return settings ? settings->OnWin() : Core::Services::Haptic::Haptic::None;
  }
};

}  // namespace Scripts::UI
