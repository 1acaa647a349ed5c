#pragma once
// Marks the screen-canvas object under which the hero's full-stack label is made.
#include "Engine/Core/Component.h"

namespace Scripts::Units::Player {

class UiStackMaxDisplayRoot : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Units::Player
