#pragma once
// A remaining-cost label of one resource type: the bare amount.
#include "Scripts/UI/UiResourceLabelDisplay.h"

namespace Scripts::UI {

class UiResourceCostDisplay : public UiResourceLabelDisplay {
 protected:
  std::string Text(int value) const override { return std::to_string(value); }
};

}  // namespace Scripts::UI
