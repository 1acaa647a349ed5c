#pragma once
// InjectRandomTemplate: places one randomly chosen variant under its object when the object is made
// (local position zero, identity rotation, unit scale), then removes itself. It needs at least one
// variant; with none (or a missing one picked) it logs an error and only removes itself.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

class InjectRandomTemplate : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> variants;

  template <class V>
  void Fields(V& v) {
    v("variants", variants);
  }

  void Awake() override;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
