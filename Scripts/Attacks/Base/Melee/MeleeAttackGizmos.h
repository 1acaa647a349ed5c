#pragma once
// Editor drawing of a melee weapon's search sphere; nothing in play.
#include "Engine/Core/Component.h"

namespace Scripts::Attacks::Base::Melee {

class MeleeAttackGizmos : public engine::Behaviour {};

}  // namespace Scripts::Attacks::Base::Melee
