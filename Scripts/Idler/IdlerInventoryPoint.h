#pragma once
// Marks the root of a unit's carried stack; the level flow hides it while a fight runs.
#include "Engine/Core/Component.h"

namespace Scripts::Idler {

class IdlerInventoryPoint : public engine::Behaviour {};

}  // namespace Scripts::Idler
