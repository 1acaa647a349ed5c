#pragma once
// An ability whose current value is read through one list of modifiers (speed, damage, radius);
// each kind names its list.
#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities {

template <class Settings>
class ModifiedAbility : public Ability {
 public:
  ModifiedAbility(float value, float maxValue) : Ability(value, maxValue) {}
  explicit ModifiedAbility(const Settings& settings) : Ability(settings) {}

  void Reset() override { _modifiers.clear(); }

 protected:
  float ProcessGettingCurrentValue(float value) const override {
    return Modifiers::ModifiedValuesExt::Modified(value, _modifiers);
  }
  Modifiers::ModifierList& List() { return _modifiers; }
  const Modifiers::ModifierList& List() const { return _modifiers; }

 private:
  Modifiers::ModifierList _modifiers = Modifiers::NewModifierList();
};

}  // namespace Scripts::Abilities
