#pragma once
// The result window shown for beating a siege.
#include "Scripts/UI/UiMessageWindow.h"

namespace Scripts::UI {

class UiSiegeCompletedWindow : public UiMessageWindow {
 protected:
  Core::Services::Haptic::Haptic GetHaptic() const override {
    const Core::HapticSettings* settings = HapticSettings();
    return settings ? settings->OnSiegeCompleted() : Core::Services::Haptic::Haptic::None;
  }
};

}  // namespace Scripts::UI
