#pragma once
// The result window shown for losing a tower-defence level.
#include "Scripts/UI/UiMessageWindow.h"

namespace Scripts::UI {

class UiLevelLoseWindow : public UiMessageWindow {
 protected:
  Core::Services::Haptic::Haptic GetHaptic() const override {
    const Core::HapticSettings* settings = HapticSettings();
    return settings ? settings->OnLose() : Core::Services::Haptic::Haptic::None;
  }
};

}  // namespace Scripts::UI
