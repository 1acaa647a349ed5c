#pragma once
// A watched value held between 0 and a maximum. Reads pass through the kind's processing (a fold over
// its modifiers); every write after the first Setup raises its event, also when the value did not
// change. The first Setup runs in the constructor, so construction raises nothing.
#include "Engine/Core/Event.h"
#include "Scripts/Abilities/AbilitySettings.h"

namespace Scripts::Abilities {

class Ability {
 public:
  virtual ~Ability() = default;
  Ability(const Ability&) = delete;
  Ability& operator=(const Ability&) = delete;

  float CurrentValue() const { return ProcessGettingCurrentValue(_currentValue); }
  // Clamped into 0 .. raw maximum.
  void SetCurrentValue(float value);
  float MaxValue() const { return ProcessGettingMaxValue(_maxValue); }
  // Clamped into 0 .. largest float; lowers the current value silently when it is above.
  void SetMaxValue(float value);
  // Maximum first, then the value (capped by maxValue); both events once set up. Keeps the modifiers.
  void Setup(float value, float maxValue);
  void Setup(const AbilitySettings& settings) { Setup(settings.DefaultValue(), settings.MaxValue()); }

  // Both events with the processed values, for listeners after a change of processing.
  void RaiseEvents();
  bool IsMax() const { return CurrentValue() == MaxValue(); }
  // Raw current value into 0 .. raw maximum, without an event.
  void ClampCurrentValueByMax();
  // Kinds with modifier lists empty them; no value changes and no event.
  virtual void Reset() {}

  engine::Event<float> ValueChanged;
  engine::Event<float> MaxValueChanged;

 protected:
  Ability(float value, float maxValue) { Setup(value, maxValue); }
  explicit Ability(const AbilitySettings& settings) { Setup(settings); }

  virtual float ProcessGettingMaxValue(float value) const { return value; }
  virtual float ProcessGettingCurrentValue(float value) const { return value; }
  // Subscribed to the ability's own events by the first Setup.
  virtual void OnCurrentValueChanged(float) {}
  virtual void OnMaxValueChanged(float) {}

 private:
  float _currentValue = 0;
  float _maxValue = 0;
  bool _isSetup = false;
};

}  // namespace Scripts::Abilities
