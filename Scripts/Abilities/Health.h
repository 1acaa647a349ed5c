#pragma once
// A unit's health. Its modifier lists change incoming heals and damage; reads are not folded.
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities {

class Health : public Ability {
 public:
  Health(float value, float maxValue) : Ability(value, maxValue) {}
  explicit Health(const HealthSettings& settings) : Ability(settings) {}

  std::vector<std::shared_ptr<Modifiers::Modifier>>& HealModifiers() { return _healModifiers; }
  const std::vector<std::shared_ptr<Modifiers::Modifier>>& HealModifiers() const { return _healModifiers; }
  std::vector<std::shared_ptr<Modifiers::Modifier>>& DamageModifiers() { return _damageModifiers; }
  const std::vector<std::shared_ptr<Modifiers::Modifier>>& DamageModifiers() const { return _damageModifiers; }

  bool IgnoreDamage() const { return _ignoreDamage; }
  void SetIgnoreDamage(bool ignore) { _ignoreDamage = ignore; }
  bool IgnoreHeal() const { return _ignoreHeal; }
  void SetIgnoreHeal(bool ignore) { _ignoreHeal = ignore; }

  // Lowers the value by the folded damage (ValueChanged), then raises Damaged with it.
  void ApplyDamage(float damage);
  // Raises the value by the folded heal (ValueChanged), then raises Healed with it.
  void Heal(float value);
  void UpdateHealthToMax() { SetCurrentValue(MaxValue()); }
  bool IsAlive() const { return CurrentValue() > 0; }
  void Reset() override;

  engine::Event<float> Healed;
  engine::Event<float> Damaged;

 private:
  std::vector<std::shared_ptr<Modifiers::Modifier>> _healModifiers = Modifiers::NewModifierList();
  std::vector<std::shared_ptr<Modifiers::Modifier>> _damageModifiers = Modifiers::NewModifierList();
  bool _ignoreDamage = false;
  bool _ignoreHeal = false;
};

}  // namespace Scripts::Abilities
