#pragma once
// Movement speed of the hero, enemies and workers; the modifiers fold the current value.
#include <memory>
#include <vector>

#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities {

class Speed : public Ability {
 public:
  Speed(float value, float maxValue) : Ability(value, maxValue) {}
  explicit Speed(const SpeedSettings& settings) : Ability(settings) {}

  std::vector<std::shared_ptr<Modifiers::Modifier>>& SpeedModifiers() { return _speedModifiers; }
  const std::vector<std::shared_ptr<Modifiers::Modifier>>& SpeedModifiers() const { return _speedModifiers; }
  void Reset() override { _speedModifiers.clear(); }

 protected:
  float ProcessGettingCurrentValue(float value) const override {
    return Modifiers::ModifiedValuesExt::Modified(value, _speedModifiers);
  }

 private:
  std::vector<std::shared_ptr<Modifiers::Modifier>> _speedModifiers = Modifiers::NewModifierList();
};

}  // namespace Scripts::Abilities
