#pragma once
// The kinds of temporary upgrade. The weapon kinds change the weapon the hero holds, which he always
// does in tower defence and sieges; without one they change nothing (logged).
#include "Scripts/Core/Enumerations/RoundType.h"
#include "Scripts/Upgrades/PlayerUpgrade.h"

namespace Scripts::Upgrades {

// Appends the modifier to the weapon's damage.
class PlayerDamageUpgrade : public PlayerUpgrade {
 public:
  void UpgradePlayer(Units::Player::PlayerUnit& player) override;
};

// Appends the modifier to the weapon's attack cool-down; the next shot waits the new value.
class PlayerAttackCooldownUpgrade : public PlayerUpgrade {
 public:
  void UpgradePlayer(Units::Player::PlayerUnit& player) override;
};

// Appends the modifier to the weapon's reload time and raises its events, so displays of the
// reload time follow at once.
class PlayerReloadingTimeUpgrade : public PlayerUpgrade {
 public:
  void UpgradePlayer(Units::Player::PlayerUnit& player) override;
};

// Appends the modifier to the weapon's detection radius and raises its events, so the radius
// display follows at once.
class PlayerAttackRadiusUpgrade : public PlayerUpgrade {
 public:
  void UpgradePlayer(Units::Player::PlayerUnit& player) override;
};

// Appends the modifier to the hero's speed.
class PlayerSpeedUpgrade : public PlayerUpgrade {
 public:
  void UpgradePlayer(Units::Player::PlayerUnit& player) override;
};

// Sets the weapon's magazine size itself (ammunition has no modifiers): the operation applied to the
// current maximum, rounded by the round type.
class PlayerAmmoUpgrade : public PlayerUpgrade {
 public:
  Core::Enumerations::RoundType RoundType() const { return _roundType; }

  void UpgradePlayer(Units::Player::PlayerUnit& player) override;

  template <class V>
  void Fields(V& v) {
    PlayerUpgrade::Fields(v);
    v("_roundType", _roundType);
  }

 private:
  Core::Enumerations::RoundType _roundType = Core::Enumerations::RoundType::Default;
};

}  // namespace Scripts::Upgrades
