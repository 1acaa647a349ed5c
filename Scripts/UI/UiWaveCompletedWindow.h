#pragma once
// The result window shown for beating a wave that is not the last.
#include "Scripts/UI/UiMessageWindow.h"

namespace Scripts::UI {

class UiWaveCompletedWindow : public UiMessageWindow {
 protected:
  Core::Services::Haptic::Haptic GetHaptic() const override {
    const Core::HapticSettings* settings = HapticSettings();
    return settings ? settings->OnWaveCompleted() : Core::Services::Haptic::Haptic::None;
  }
};

}  // namespace Scripts::UI
