#pragma once
// One timed step of a sequence.
#include <cstdint>
#include <functional>

#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

using EZAction = std::function<void(EZData)>;

struct EZStep {
  enum class Kind : uint8_t {
    Tween,
    Wait,        // polls predicate each tick in place of an action
    LoopMarker,  // turns looping on when reached
  };

  float Duration = 0;
  EZAction Action;  // may be empty
  Kind kind = Kind::Tween;
  std::function<bool()> predicate;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
