#pragma once
// ITransientLabelSystem: floating text that rises from a world point, holds and fades out.
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace ZorrelCommons::Runtime::TransientLabel {

class ITransientLabelSystem {
 public:
  virtual ~ITransientLabelSystem() = default;
  virtual void Emit(const engine::Vector3& position, const std::string& text, const engine::Color& colour,
                    float size) = 0;
};

}  // namespace ZorrelCommons::Runtime::TransientLabel
