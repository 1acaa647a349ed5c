#pragma once
// A bar or label that follows an ability's value, easing toward it frame by frame (or at once).
#include "Engine/Core/Component.h"
#include "Scripts/Abilities/Ability.h"

namespace Scripts::UI {

class UiValueDisplay : public engine::Behaviour {
 public:
  ~UiValueDisplay() override = 0;

  float CurrentValue() const { return _currentValue; }
  float EndValue() const { return _endValue; }
  float MaxValue() const { return _maxValue; }

  // Shown value and target both become the value; the view follows at once.
  void UpdateImmediate(const Abilities::Ability& ability) { UpdateImmediate(ability.CurrentValue(), ability.MaxValue()); }
  void UpdateImmediate(float value, float maxValue);
  // The target becomes the value; with easing on the view catches up in the late steps.
  void UpdateDisplay(const Abilities::Ability& ability) { UpdateDisplay(ability.CurrentValue(), ability.MaxValue()); }
  void UpdateDisplay(float value, float maxValue);

  // Eases the shown value by clamp01(_lerpSpeed x frame time) of the gap.
  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("_lerpValue", _lerpValue);
    v("_lerpSpeed", _lerpSpeed);
  }

 protected:
  virtual void OnValueChanged(float, float) {}
  virtual void UpdateView(float currentValue, float maxValue) = 0;

 private:
  bool _lerpValue = true;
  float _lerpSpeed = 5;
  float _currentValue = 0;
  float _endValue = 0;
  float _maxValue = 0;
};

inline UiValueDisplay::~UiValueDisplay() = default;

}  // namespace Scripts::UI
