#pragma once
// Bindings that play a tween on their own transform.
//
// Channel bindings (one animation per event):
//   VMTweenBounce: fast-forwards the previous one, then the squash (0.3 s).
//   VMTweenBounceScaleRotate: a full turn about the up axis (QuintOut) with a scale swell (0.5 s),
//     fx at its position when set, then the squash. Each event starts its own; none is cut short.
//   VMTweenDrop: jumps up 2 and tilts 45 degrees about z, eases back down and straight, fx, squash.
//     Each event starts its own.
//   VMTweenScale / VMTweenTranslate: for duration, local scale / position = the three curves at the
//     progress (0..1). VMTweenTRS: position, Euler angles (degrees) and scale from nine curves.
//     A new event drops the running one; VMTweenTRS also drops it when disabled.
// Flag bindings:
//   VMTweenToggleAngle / VMTweenToggleScale: over duration, from the current local Euler angles /
//     scale to onTrue or onFalse, eased by BackOut (overshooting); a new value drops the running one.
// The squash sets the scale absolutely, assuming a resting scale of 1.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Tweens {

class VMTweenBounce : public AViewModelChannel<> {
 protected:
  void OnValue() override;

 private:
  std::shared_ptr<EZTween::EZ> _sequence;
};

class VMTweenBounceScaleRotate : public AViewModelChannel<> {
 public:
  engine::Ref<engine::ParticleSystem> fx;

  template <class V>
  void Fields(V& v) {
    AViewModelChannel::Fields(v);
    v("fx", fx);
  }

 protected:
  void OnValue() override;
};

class VMTweenDrop : public AViewModelChannel<> {
 public:
  engine::Ref<engine::ParticleSystem> fx;

  template <class V>
  void Fields(V& v) {
    AViewModelChannel::Fields(v);
    v("fx", fx);
  }

 protected:
  void OnValue() override;

 private:
  // The pose the drops fall back to; a drop started while another is in the air keeps it, so that
  // drops do not climb on each other.
  struct Rest {
    engine::Vector3 position;
    engine::Vector3 euler;
    int falling = 0;
  };
  std::shared_ptr<Rest> _rest = std::make_shared<Rest>();
};

// The shared shape of VMTweenScale and VMTweenTranslate.
class VMTweenCurves3 : public AViewModelChannel<> {
 public:
  float duration = 0.3f;
  engine::AnimationCurve xCurve;
  engine::AnimationCurve yCurve;
  engine::AnimationCurve zCurve;

  template <class V>
  void Fields(V& v) {
    AViewModelChannel::Fields(v);
    v("duration", duration);
    v("xCurve", xCurve);
    v("yCurve", yCurve);
    v("zCurve", zCurve);
  }

 protected:
  // What the curves drive. A plain function, so a running tween needs nothing of the binding.
  using Setter = void (*)(engine::Transform&, const engine::Vector3&);
  explicit VMTweenCurves3(Setter setter) : _setter(setter) {}
  void OnValue() override;

 private:
  Setter _setter;
  std::shared_ptr<EZTween::EZ> _sequence;
};

class VMTweenScale : public VMTweenCurves3 {
 public:
  VMTweenScale();
};

class VMTweenTranslate : public VMTweenCurves3 {
 public:
  VMTweenTranslate();
};

class VMTweenTRS : public AViewModelChannel<> {
 public:
  float duration = 0.3f;
  engine::AnimationCurve xPos = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve yPos = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve zPos = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve xRot = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve yRot = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve zRot = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve xScale = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve yScale = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve zScale = engine::AnimationCurve::Constant(0, 1, 1);

  template <class V>
  void Fields(V& v) {
    AViewModelChannel::Fields(v);
    v("duration", duration);
    v("xPos", xPos);
    v("yPos", yPos);
    v("zPos", zPos);
    v("xRot", xRot);
    v("yRot", yRot);
    v("zRot", zRot);
    v("xScale", xScale);
    v("yScale", yScale);
    v("zScale", zScale);
  }

  void OnDisable() override;

 protected:
  void OnValue() override;

 private:
  std::shared_ptr<EZTween::EZ> _sequence;
};

// The shared shape of VMTweenToggleAngle and VMTweenToggleScale.
class VMTweenToggle3 : public AViewModelData<bool> {
 public:
  float duration = 0.3f;
  engine::Vector3 onTrue;
  engine::Vector3 onFalse;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("duration", duration);
    v("onTrue", onTrue);
    v("onFalse", onFalse);
  }

 protected:
  using Getter = engine::Vector3 (*)(const engine::Transform&);
  using Setter = void (*)(engine::Transform&, const engine::Vector3&);
  VMTweenToggle3(Getter getter, Setter setter) : _getter(getter), _setter(setter) {}
  void OnValue(bool value) override;

 private:
  Getter _getter;
  Setter _setter;
  std::shared_ptr<EZTween::EZ> _sequence;
};

class VMTweenToggleAngle : public VMTweenToggle3 {
 public:
  VMTweenToggleAngle();
};

class VMTweenToggleScale : public VMTweenToggle3 {
 public:
  VMTweenToggleScale();
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Tweens
