#pragma once
// Marks where a unit's view holds its weapon or gathering tool.
#include "Engine/Core/Component.h"

namespace Scripts::Weapons {

class WeaponPoint : public engine::Behaviour {};

}  // namespace Scripts::Weapons
