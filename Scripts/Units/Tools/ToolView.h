#pragma once
// The visible model of a gathering tool.
#include "Engine/Core/Component.h"

namespace Scripts::Units::Tools {

class Tool;

class ToolView : public engine::Behaviour {
 public:
  void Setup(Tool&) {}

  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Units::Tools
