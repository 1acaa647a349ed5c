/*
 * Stores a raw value and maximum but sends out processed ones; the setters clamp and store before
 * they raise an event.
 */
#include "Scripts/Abilities/Ability.h"

#include <algorithm>
#include <limits>

namespace Scripts::Abilities {

void Ability::SetCurrentValue(float value) {
  _currentValue = std::clamp(value, 0.0f, _maxValue);
  if (_isSetup) ValueChanged.Invoke(ProcessGettingCurrentValue(_currentValue));
}

void Ability::SetMaxValue(float value) {
  const float m = std::clamp(value, 0.0f, std::numeric_limits<float>::max());
  _currentValue = std::clamp(_currentValue, 0.0f, m);
  _maxValue = m;
  if (_isSetup) MaxValueChanged.Invoke(ProcessGettingMaxValue(m));
}

void Ability::Setup(float value, float maxValue) {
  // The maximum goes first because the value is clamped against it: in a first Setup with 50 of
  // 100, the reverse order would clamp 50 to 0.
  SetMaxValue(maxValue);
  SetCurrentValue(std::min(value, maxValue));
  if (!_isSetup) {
    // Calls dispatch at raise time, so a kind's overrides receive the events.
    ValueChanged.Subscribe(this, &Ability::OnCurrentValueChanged);
    MaxValueChanged.Subscribe(this, &Ability::OnMaxValueChanged);
  }
  // Set last, so the first Setup stays silent.
  _isSetup = true;
}

void Ability::RaiseEvents() {
  ValueChanged.Invoke(CurrentValue());
  MaxValueChanged.Invoke(MaxValue());
}

void Ability::ClampCurrentValueByMax() { _currentValue = std::clamp(_currentValue, 0.0f, _maxValue); }

}  // namespace Scripts::Abilities
