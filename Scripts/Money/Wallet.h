#pragma once
// The hero's crystals: a plain counter, started from his saved record.
#include "Scripts/Money/IWallet.h"

namespace Scripts::Money {

class Wallet : public IWallet {
 public:
  explicit Wallet(int value = 0) : _value(value) {}
  Wallet(const Wallet&) = delete;
  Wallet& operator=(const Wallet&) = delete;

  int Value() const override { return _value; }
  engine::Event<int>& Changed() override { return _changed; }
  // A negative amount would spend through the back door: refused.
  int Add(int amount) override {
    if (amount < 0) return 0;
    _value += amount;
    _changed.Invoke(_value);
    return amount;
  }
  // Spends only what is there; a failed spend changes nothing and raises nothing.
  bool TrySpend(int amount) override {
    if (amount < 0 || !Has(amount)) return false;
    _value -= amount;
    _changed.Invoke(_value);
    return true;
  }

 private:
  int _value;
  engine::Event<int> _changed;
};

}  // namespace Scripts::Money
