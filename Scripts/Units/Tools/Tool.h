#pragma once
// A gathering tool held by the hero or a worker while it strikes sources.
#include "Engine/Core/Component.h"

namespace Scripts::Units::Tools {

class Tool : public engine::Behaviour {};

}  // namespace Scripts::Units::Tools
