#pragma once
// The hero's experience bar; shown only during a tower-defence level.
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/UI/UiFillValueDisplay.h"

namespace Scripts::UI {

class UiPlayerExperienceDisplay : public UiFillValueDisplay {
 public:
  // Records the current local scale as the one the bar is shown at.
  void Init() { _regularScale = transform()->localScale(); }
  const engine::Vector3& RegularScale() const { return _regularScale; }

 private:
  engine::Vector3 _regularScale = engine::Vector3::one;
};

}  // namespace Scripts::UI
