/*
 * Keeps a shown value and a target: with easing on, updates move the target and LateUpdate closes
 * the gap, redrawing until both are equal.
 */
#include "Scripts/UI/UiValueDisplay.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"

namespace Scripts::UI {

void UiValueDisplay::UpdateImmediate(float value, float maxValue) {
  _currentValue = value;
  _endValue = value;
  _maxValue = maxValue;
  OnValueChanged(value, maxValue);
  UpdateView(value, maxValue);
}

void UiValueDisplay::UpdateDisplay(float value, float maxValue) {
  if (!_lerpValue) {
    UpdateImmediate(value, maxValue);
    return;
  }
  _endValue = value;
  _maxValue = maxValue;
  OnValueChanged(value, maxValue);
}

void UiValueDisplay::LateUpdate() {
  if (!_lerpValue || _currentValue == _endValue) return;
  // At _lerpSpeed 5 and a 0.02 s frame the factor is 0.1, so 0 heading for 10 becomes 1; the clamp
  // keeps a long frame from overshooting.
  _currentValue += (_endValue - _currentValue) * engine::Mathf::Clamp01(_lerpSpeed * engine::Time::deltaTime());
  UpdateView(_currentValue, _maxValue);
}

}  // namespace Scripts::UI
