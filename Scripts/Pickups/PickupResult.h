#pragma once
// What a pickup gives when the hero collects it.
#include "Engine/Content/Asset.h"
#include "Engine/Math/Vector2.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Pickups {

class PickupResult : public engine::Asset {
 public:
  ~PickupResult() override = 0;

  // A fresh uniform amount in [x, y] when random, else the fixed amount.
  float GetAmount() const;
  virtual void Execute(Units::Player::PlayerUnit& player) = 0;

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("_amount", _amount);
    v("_random", _random);
    v("_randomAmountFork", _randomAmountFork);
  }

 private:
  float _amount = 0;
  bool _random = false;
  engine::Vector2 _randomAmountFork;
};

inline PickupResult::~PickupResult() = default;

// Crystals: the amount, truncated toward zero, into the hero's crystal wallet.
class PlayerMoneyPickupResult : public PickupResult {
 public:
  void Execute(Units::Player::PlayerUnit& player) override;
};

// Does nothing itself: the hero's pickup magnet recognises this kind and grants the experience.
class ExperiencePickupResult : public PickupResult {
 public:
  void Execute(Units::Player::PlayerUnit&) override {}
};

}  // namespace Scripts::Pickups
