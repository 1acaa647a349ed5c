/*
 * Turns calls from the hero's code into parameter writes and cross-fades on the animator that
 * PlayerUnit currently supplies. The animator is looked up on each call and not cached, so a call
 * made while there is no hero or no animator does nothing. Awake has to run before upgrade
 * animations can play.
 */
#include "Scripts/Units/Player/PlayerAnimator.h"

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Core/Extensions/AnimatorExtensions.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Player {

using Animations::AnimatorHashes;

namespace {
constexpr int kBaseLayer = 0;
constexpr int kActionLayer = 1;
}  // namespace

void PlayerAnimator::Awake() {
  _upgradeAnimationHashes = Core::Extensions::AnimatorExtensions::ConvertToHashArray(_upgradeAnimationKeys);
  _upgradeAnimationKeys.clear();
}

void PlayerAnimator::SetMovementFactor(float factor) {
  const PlayerUnit* player = _playerUnit.Get();
  if (engine::Animator* animator = player ? player->Animator() : nullptr) animator->SetFloat(AnimatorHashes::Movement, factor);
}

void PlayerAnimator::CrossFade(int stateHash, float transitionTime, int layer) {
  const PlayerUnit* player = _playerUnit.Get();
  if (engine::Animator* animator = player ? player->Animator() : nullptr) animator->CrossFade(stateHash, transitionTime, layer);
}

void PlayerAnimator::UpgradeAnimation() {
  if (_upgradeAnimationHashes.empty()) return;
  // The index relies on Range leaving out its upper bound: with three hashes it yields 0, 1 or 2.
  const int index = engine::Random::Range(0, static_cast<int>(_upgradeAnimationHashes.size()));
  CrossFade(_upgradeAnimationHashes[static_cast<size_t>(index)], 0, kBaseLayer);
}

// A transition time of 0 switches without blending, and the separate layer leaves the base layer's
// state alone.
void PlayerAnimator::AttackAnimation() { CrossFade(AnimatorHashes::Attack, 0, kActionLayer); }
void PlayerAnimator::ReloadingAnimation() { CrossFade(AnimatorHashes::Reloading, 0, kActionLayer); }
void PlayerAnimator::IdleAnimation() { CrossFade(AnimatorHashes::Idle, 0, kActionLayer); }

}  // namespace Scripts::Units::Player
