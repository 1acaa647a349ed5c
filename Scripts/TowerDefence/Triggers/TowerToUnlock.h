#pragma once
// Marks a tower that the tower shop builds outright instead of opening its zone.
#include "Engine/Core/Component.h"

namespace Scripts::TowerDefence::Triggers {

class TowerToUnlock : public engine::Behaviour {};

}  // namespace Scripts::TowerDefence::Triggers
