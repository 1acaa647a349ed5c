#pragma once
// Base of the models that buildings instantiate.
#include "Engine/Core/Component.h"

namespace Scripts::Buildings::Base {

class BuildingView : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Buildings::Base
