#pragma once
// An amount of one resource the hero owns, watched by the HUD.
#include "Engine/Core/Event.h"

namespace Scripts::Money {

class IWallet {
 public:
  virtual ~IWallet() = default;
  virtual int Value() const = 0;
  // Carries the new amount.
  virtual engine::Event<int>& Changed() = 0;
  // Returns what was accepted (a stored resource keeps only what fits). A negative amount is refused.
  virtual int Add(int amount) = 0;
  bool Has(int amount) const { return Value() >= amount; }
  // All or nothing; a negative amount is refused (false, nothing changes).
  virtual bool TrySpend(int amount) = 0;
};

}  // namespace Scripts::Money
