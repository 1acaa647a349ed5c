/*
 * Setup turns an info into label texts and two target fractions, and LateUpdate then moves the
 * fills toward those targets frame by frame. LerpImmediate jumps to the same targets, so it has to
 * come after Setup.
 */
#include "Scripts/UI/Upgrades/UiUpgradeInfoDisplay.h"

#include <charconv>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"

namespace Scripts::UI::Upgrades {

namespace {

// The shortest text that reads back as the same number, with a point: 2.5, 10, -0.25.
std::string Invariant(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(buffer, result.ptr);
}

// A maximum of zero or less gives an empty bar instead of a division by zero.
float Fraction(float value, float max) { return max > 0 ? value / max : 0; }

}  // namespace

void UiUpgradeInfoDisplay::Setup(const UpgradeInfo& info) {
  float current = info.CurrentValue;
  float additive = info.AdditiveValue;
  if (_roundValue) {
    // Halves to even under the default rounding mode.
    current = std::nearbyint(current);
    // The parts are rounded separately: 2.5 plus 0.5 becomes 2 and 0, which also blanks the gain
    // label.
    additive = std::nearbyint(additive);
  }
  _endCurrentFillAmount = Fraction(current, info.MaxValue);
  // This target is the total, not the gain alone: 20 plus 5 of 50 gives 0.4 and 0.5.
  _endAdditiveFillAmount = Fraction(current + additive, info.MaxValue);
  if (engine::TextLabel* title = _title.Get()) title->SetText(info.Name);
  if (engine::TextLabel* label = _currentValueDisplay.Get()) label->SetText(Invariant(current));
  if (engine::TextLabel* label = _additiveValueDisplay.Get()) label->SetText(additive != 0 ? "+" + Invariant(additive) : "");
}

void UiUpgradeInfoDisplay::LerpImmediate() {
  if (engine::Image* fill = _currentValueFillDisplay.Get()) fill->SetFillAmount(_endCurrentFillAmount);
  if (engine::Image* fill = _additiveValueFillDisplay.Get()) fill->SetFillAmount(_endAdditiveFillAmount);
}

void UiUpgradeInfoDisplay::LateUpdate() {
  // At speed 5, a 0.02 s frame covers a tenth of the remaining distance; the clamp stops a long
  // frame from overshooting.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _lerpSpeed);
  if (engine::Image* fill = _currentValueFillDisplay.Get())
    fill->SetFillAmount(fill->fillAmount() + t * (_endCurrentFillAmount - fill->fillAmount()));
  if (engine::Image* fill = _additiveValueFillDisplay.Get())
    fill->SetFillAmount(fill->fillAmount() + t * (_endAdditiveFillAmount - fill->fillAmount()));
}

void UiLevelCell::SetDisplay(bool reached) {
  if (engine::Image* fill = _fill.Get()) fill->SetColor(reached ? _levelIsReached : _levelIsNotReached);
}

}  // namespace Scripts::UI::Upgrades
