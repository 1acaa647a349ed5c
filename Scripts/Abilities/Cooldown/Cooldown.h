#pragma once
// Attack, reload and fire intervals. The modifiers fold the maximum only; the current value,
// and its clamp on writes, stay raw.
#include <memory>
#include <vector>

#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/Cooldown/CooldownSettings.h"
#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities::Cooldown {

class Cooldown : public Ability {
 public:
  Cooldown(float value, float maxValue) : Ability(value, maxValue) {}
  explicit Cooldown(const CooldownSettings& settings) : Ability(settings) {}

  std::vector<std::shared_ptr<Modifiers::Modifier>>& Modifiers() { return _modifiers; }
  const std::vector<std::shared_ptr<Modifiers::Modifier>>& Modifiers() const { return _modifiers; }
  void Reset() override { _modifiers.clear(); }

 protected:
  float ProcessGettingMaxValue(float value) const override {
    return Modifiers::ModifiedValuesExt::Modified(value, _modifiers);
  }

 private:
  std::vector<std::shared_ptr<Modifiers::Modifier>> _modifiers = Modifiers::NewModifierList();
};

}  // namespace Scripts::Abilities::Cooldown
