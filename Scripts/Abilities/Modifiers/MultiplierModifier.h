/*
 * Scales the folded value by a stored factor: 1.5 turns 10 into 15, and 0 discards whatever
 * earlier modifiers built up.
 */
#pragma once
#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities::Modifiers {

class MultiplierModifier : public Modifier {
 public:
  explicit MultiplierModifier(float multiplier) : _multiplier(multiplier) {}

  float Multiplier() const { return _multiplier; }
  float GetModifiedValue(float value) const override { return _multiplier * value; }
  // Replaces the factor; it does not compound with the old one.
  void ChangeModifier(float value) override { _multiplier = value; }

 private:
  float _multiplier;
};

}  // namespace Scripts::Abilities::Modifiers
