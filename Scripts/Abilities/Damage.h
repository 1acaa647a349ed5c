#pragma once
// Damage of a weapon, a tower or an enemy's contact; the modifiers fold the current value.
#include <memory>
#include <vector>

#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities {

class Damage : public Ability {
 public:
  Damage(float value, float maxValue) : Ability(value, maxValue) {}
  explicit Damage(const DamageSettings& settings) : Ability(settings) {}

  std::vector<std::shared_ptr<Modifiers::Modifier>>& DamageModifiers() { return _damageModifiers; }
  const std::vector<std::shared_ptr<Modifiers::Modifier>>& DamageModifiers() const { return _damageModifiers; }
  void Reset() override { _damageModifiers.clear(); }

 protected:
  float ProcessGettingCurrentValue(float value) const override {
    return Modifiers::ModifiedValuesExt::Modified(value, _damageModifiers);
  }

 private:
  std::vector<std::shared_ptr<Modifiers::Modifier>> _damageModifiers = Modifiers::NewModifierList();
};

}  // namespace Scripts::Abilities
