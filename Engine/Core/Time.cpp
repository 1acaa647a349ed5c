#include "Engine/Core/Time.h"

#include <algorithm>

namespace engine {

void Time::SetFixedDeltaTime(float step) {
  World::Current().time().fixedDeltaTime = std::clamp(step, 0.0001f, 1.0f);
}

}  // namespace engine
