#pragma once
// Drives the hero's animator (the view holder's): the walk factor and the one-shot states of the
// shots, reloads and upgrades.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerAnimator : public engine::Behaviour {
 public:
  // The animator float "Movement".
  void SetMovementFactor(float factor);
  // A random one of the upgrade states on layer 0; nothing without any.
  void UpgradeAnimation();
  void CrossFade(int stateHash, float transitionTime, int layer);
  // "Attack", "Reloading" and "Idle" on layer 1.
  void AttackAnimation();
  void ReloadingAnimation();
  void IdleAnimation();

  const std::vector<int>& UpgradeAnimationHashes() const { return _upgradeAnimationHashes; }

  // Hashes the upgrade state names and drops the names.
  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("_playerUnit", _playerUnit);
    v("_upgradeAnimationKeys", _upgradeAnimationKeys);
  }

 private:
  engine::Ref<PlayerUnit> _playerUnit;
  std::vector<std::string> _upgradeAnimationKeys;
  std::vector<int> _upgradeAnimationHashes;
};

}  // namespace Scripts::Units::Player
