#pragma once
// Marks where a raycast weapon's rays start on its model.
#include "Engine/Core/Component.h"

namespace Scripts::Attacks::Base::Raycast {

class RaycastStartPoint : public engine::Behaviour {};

}  // namespace Scripts::Attacks::Base::Raycast
