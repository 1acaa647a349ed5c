/*
 * Triggers reach the animator as soon as the event arrives, while the two IK bindings only store
 * what OnValue gives them and apply it later, in the animator's IK pass.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Animation/VMAnimator.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Animation {

using detail::Cached;

void VMAnimatorBindTrigger::OnValue() {
  if (engine::Animator* anim = Cached(_anim, *this)) anim->SetTrigger(parameter);
}

void VMAnimatorIKGoal::OnAnimatorIK(int) {
  engine::Transform* to = target.Get();
  engine::Animator* anim = Cached(_anim, *this);
  if (!to || !anim) return;
  // The step scales with frame time: at 0.02 s the weight moves by 0.1 per call.
  _weight = engine::Mathf::MoveTowards(_weight, _targetWeight, BlendSpeed * engine::Time::deltaTime());
  anim->SetIKPosition(goal, to->position());
  anim->SetIKRotation(goal, to->rotation());
  anim->SetIKPositionWeight(goal, _weight);
  anim->SetIKRotationWeight(goal, _weight);
}

void VMAnimatorIKLook::LateUpdate() {
  engine::Transform* to = _lookTarget.Get();
  if (!to) return;
  // Each frame covers part of the remaining way, 0.02 of it at 0.02 s; the clamp keeps a frame
  // longer than 1 s from overshooting.
  _lookPos = detail::Lerp(_lookPos, to->position(), engine::Mathf::Clamp01(engine::Time::deltaTime()));
}

void VMAnimatorIKLook::OnAnimatorIK(int) {
  engine::Animator* anim = Cached(_anim, *this);
  if (!_lookTarget || !anim) return;
  anim->SetLookAtPosition(_lookPos);
  anim->SetLookAtWeight(lookWeight);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Animation
