#pragma once
// Carried by some scenes; it has no behaviour.
#include "Engine/Core/Component.h"

namespace Scripts::Core::Components {

class ChildrenRendererActive : public engine::Behaviour {};

}  // namespace Scripts::Core::Components
