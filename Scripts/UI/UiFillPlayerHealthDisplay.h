#pragma once
// The hero's health bar.
#include "Scripts/UI/UiFillValueDisplay.h"

namespace Scripts::UI {

class UiFillPlayerHealthDisplay : public UiFillValueDisplay {};

}  // namespace Scripts::UI
