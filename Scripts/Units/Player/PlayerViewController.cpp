/*
 * Eases the aim blend factor toward the target that the hero's states set, and passes the walk,
 * aim and weapon values to his animators. A state calls Setup on entering; UpdateView then closes
 * the gap frame by frame, and StateChanged tells whether it is nearly closed.
 */
#include "Scripts/Units/Player/PlayerViewController.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMovement.h"
#include "Scripts/Units/Player/PlayerMovementSettings.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"

namespace Scripts::Units::Player {

using Animations::AnimatorHashes;

PlayerViewController::PlayerViewController(PlayerUnit& playerUnit) : _playerUnit(&playerUnit) {}

bool PlayerViewController::StateChanged() const {
  return std::abs(_stateFactor - _endStateFactor) < kStateChangedTolerance;
}

void PlayerViewController::Setup(float endStateFactor, float speedMultiplier) {
  _endStateFactor = endStateFactor;
  _speedMultiplier = speedMultiplier;
}

void PlayerViewController::UpdateView(float deltaTime) {
  const float rate = _playerUnit->MovementSettings().LerpSpeedAnimatorStateChange();
  // The clamp keeps a long frame from overshooting: at rate 10, a 0.02 s frame covers 0.2 of the
  // remaining gap and a 0.5 s frame covers all of it.
  _stateFactor += std::clamp(rate * deltaTime, 0.0f, 1.0f) * (_endStateFactor - _stateFactor);

  const float movement = _playerUnit->Movement().Direction().magnitude() * _speedMultiplier;
  // The cap is held at zero or above because std::clamp needs a high bound no lower than the low
  // one.
  if (PlayerAnimator* animator = _playerUnit->PlayerAnimator())
    animator->SetMovementFactor(std::clamp(movement, 0.0f, std::max(_speedMultiplier, 0.0f)));

  if (engine::Animator* animator = _playerUnit->Animator()) {
    animator->SetBool(AnimatorHashes::Aim, _enterAim);
    animator->SetBool(AnimatorHashes::HoldWeapon, _playerUnit->WeaponAttack().HasWeapon());
  }
}

}  // namespace Scripts::Units::Player
