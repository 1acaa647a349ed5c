/*
 * Shifts the folded value by a stored amount, which may be negative: -3 turns 10 into 7.
 * ChangeModifier replaces that amount.
 */
#pragma once
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities::Modifiers {

class PlusModifier : public Modifier {
 public:
  explicit PlusModifier(float value) : _value(value) {}

  float Value() const { return _value; }
  float GetModifiedValue(float value) const override { return _value + value; }
  void ChangeModifier(float value) override { _value = value; }

 private:
  float _value;
};

}  // namespace Scripts::Abilities::Modifiers
