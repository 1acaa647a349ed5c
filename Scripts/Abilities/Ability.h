#pragma once
// A watched value held between 0 and a maximum. Reads pass through the kind's processing; every
// write after the first Setup raises its event, also when the value did not change.
#include "Engine/Core/Event.h"

namespace Scripts::Abilities {

class Ability {
 public:
  Ability(float value, float maxValue) { Setup(value, maxValue); }
  virtual ~Ability() = default;
  Ability(const Ability&) = delete;
  Ability& operator=(const Ability&) = delete;

  float CurrentValue() const { return ProcessGettingCurrentValue(_currentValue); }
  // Clamped into 0 .. raw maximum.
  void SetCurrentValue(float value);
  float MaxValue() const { return ProcessGettingMaxValue(_maxValue); }
  // Clamped into 0 .. largest float; lowers the current value silently when it is above.
  void SetMaxValue(float value);
  void Setup(float value, float maxValue);

  // Both events with the processed values, for listeners after a change of processing.
  void RaiseEvents();
  bool IsMax() const { return CurrentValue() == MaxValue(); }

  engine::Event<float> ValueChanged;
  engine::Event<float> MaxValueChanged;

 protected:
  virtual float ProcessGettingMaxValue(float value) const { return value; }
  virtual float ProcessGettingCurrentValue(float value) const { return value; }

 private:
  float _currentValue = 0;
  float _maxValue = 0;
  bool _isSetup = false;
};

}  // namespace Scripts::Abilities
