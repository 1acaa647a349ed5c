/*
 * Folds each damage or heal amount through its own modifier list, writes the result through
 * SetCurrentValue and only then raises the event, so handlers already see the new value.
 */
#include "Scripts/Abilities/Health.h"

#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"

namespace Scripts::Abilities {

using Modifiers::ModifiedValuesExt;

void Health::ApplyDamage(float damage) {
  if (_ignoreDamage) return;
  const float d = ModifiedValuesExt::Modified(damage, _damageModifiers);
  SetCurrentValue(CurrentValue() - d);
  // Reports the folded amount, not the measured change in CurrentValue.
  Damaged.Invoke(d);
}

void Health::Heal(float value) {
  if (_ignoreHeal) return;
  const float h = ModifiedValuesExt::Modified(value, _healModifiers);
  SetCurrentValue(CurrentValue() + h);
  Healed.Invoke(h);
}

void Health::Reset() {
  _healModifiers.clear();
  _damageModifiers.clear();
}

}  // namespace Scripts::Abilities
