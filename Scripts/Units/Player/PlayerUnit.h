#pragma once
// The hero: the one unit the player steers.
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units::Player {

class PlayerUnit : public Base::Unit {};

}  // namespace Scripts::Units::Player
