#pragma once
// A reward line of a result window: "+" and the amount.
#include "Scripts/UI/UiResourceLabelDisplay.h"

namespace Scripts::UI {

class UiRewardDisplay : public UiResourceLabelDisplay {
 protected:
  std::string Text(int value) const override { return "+" + std::to_string(value); }
};

}  // namespace Scripts::UI
