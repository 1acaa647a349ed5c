#pragma once
// SafeArea: when its object is made, narrows the anchors of its interface rectangle to the screen's
// safe area (notches, rounded corners). Runs once: a later change of the safe area (a rotation) is not
// followed.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

class SafeArea : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
