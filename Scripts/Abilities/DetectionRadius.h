#pragma once
// Search radius of a weapon, range of a tower; the modifiers fold the current value.
#include <memory>
#include <vector>

#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities {

class DetectionRadius : public Ability {
 public:
  DetectionRadius(float value, float maxValue) : Ability(value, maxValue) {}
  explicit DetectionRadius(const DetectionRadiusSettings& settings) : Ability(settings) {}

  std::vector<std::shared_ptr<Modifiers::Modifier>>& RadiusModifiers() { return _radiusModifiers; }
  const std::vector<std::shared_ptr<Modifiers::Modifier>>& RadiusModifiers() const { return _radiusModifiers; }
  void Reset() override { _radiusModifiers.clear(); }

 protected:
  float ProcessGettingCurrentValue(float value) const override {
    return Modifiers::ModifiedValuesExt::Modified(value, _radiusModifiers);
  }

 private:
  std::vector<std::shared_ptr<Modifiers::Modifier>> _radiusModifiers = Modifiers::NewModifierList();
};

}  // namespace Scripts::Abilities
