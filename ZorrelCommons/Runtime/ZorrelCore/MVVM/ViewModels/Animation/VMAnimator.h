#pragma once
// Bindings of the animator on their own object.
//
// VMAnimatorBindBool / Float / Integer: set the parameter named parameter to the value;
// VMAnimatorBindTrigger (channel): sets the trigger on every event.
// VMAnimatorIKGoal (flag): blends the IK goal `goal` onto target's world pose; the weight moves
// toward 1 (true) or 0 (false) by 5 per second in the animator's IK pass, so a full blend takes
// 0.2 s. Without a target nothing is set and the weight holds.
// VMAnimatorIKLook (transform): the head looks at a point that eases toward the bound target each
// frame (by clamp01(frame time) of the way), at weight lookWeight; with no target it does nothing.
#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Animator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Animation {

// Sets the animator parameter named parameter to every value.
template <class T, void (engine::Animator::*Set)(std::string_view, T)>
class VMAnimatorParameter : public AViewModelData<T> {
 public:
  std::string parameter;

  template <class V>
  void Fields(V& v) {
    AViewModelData<T>::Fields(v);
    v("parameter", parameter);
  }

 protected:
  void OnValue(T value) override {
    if (engine::Animator* anim = detail::Cached(_anim, *this)) (anim->*Set)(parameter, value);
  }

 private:
  engine::Ref<engine::Animator> _anim;
};

class VMAnimatorBindBool : public VMAnimatorParameter<bool, &engine::Animator::SetBool> {};
class VMAnimatorBindFloat : public VMAnimatorParameter<float, &engine::Animator::SetFloat> {};
class VMAnimatorBindInteger : public VMAnimatorParameter<int, &engine::Animator::SetInt> {};

class VMAnimatorBindTrigger : public AViewModelChannel<> {
 public:
  std::string parameter;

  template <class V>
  void Fields(V& v) {
    AViewModelChannel::Fields(v);
    v("parameter", parameter);
  }

 protected:
  void OnValue() override;

 private:
  engine::Ref<engine::Animator> _anim;
};

class VMAnimatorIKGoal : public AViewModelData<bool>, public engine::IAnimatorIK {
 public:
  static constexpr float BlendSpeed = 5;

  engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftHand;
  engine::Ref<engine::Transform> target;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("_targetWeight", _targetWeight);
    v("_weight", _weight);
    v("goal", goal);
    v("target", target);
  }

  void OnAnimatorIK(int layerIndex) override;

  float weight() const { return _weight; }
  float targetWeight() const { return _targetWeight; }

 protected:
  void OnValue(bool value) override { _targetWeight = value ? 1.0f : 0.0f; }

 private:
  float _targetWeight = 0;
  float _weight = 0;
  engine::Ref<engine::Animator> _anim;
};

class VMAnimatorIKLook : public AViewModelData<engine::Ref<engine::Transform>>, public engine::IAnimatorIK {
 public:
  float lookWeight = 0.8f;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("lookWeight", lookWeight);
  }

  void LateUpdate() override;
  void OnAnimatorIK(int layerIndex) override;

  const engine::Vector3& lookPosition() const { return _lookPos; }

 protected:
  void OnValue(engine::Ref<engine::Transform> value) override { _lookTarget = value; }

 private:
  engine::Ref<engine::Transform> _lookTarget;
  engine::Vector3 _lookPos;
  engine::Ref<engine::Animator> _anim;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Animation
