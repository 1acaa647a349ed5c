#pragma once
// Bindings that switch their own object on and off.
//
// VMActive (flag): active while the value differs from invert.
// VMActiveFloat / VMActiveInt: active while the value passes the comparison with condition.
// VMActiveScale (flag): scales the object in to (1, 1, 1) or out to zero over duration, playing
// fxShow or fxHide at its position when set, and only then sets the active flag. The object is
// switched on for the animation; a new value fast-forwards the running one, then starts from the
// scale the object had when the value came, with the object on (a show interrupting a hide is seen
// throughout and ends visible).
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComparsionMode.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

class VMActive : public AViewModelData<bool> {
 public:
  bool invert = false;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("invert", invert);
  }

 protected:
  void OnValue(bool value) override;
};

class VMActiveFloat : public AViewModelData<float> {
 public:
  ComparsionMode mode = ComparsionMode::Exact;
  float condition = 0;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("mode", mode);
    v("condition", condition);
  }

 protected:
  void OnValue(float value) override;
};

class VMActiveInt : public AViewModelData<int> {
 public:
  ComparsionMode mode = ComparsionMode::Exact;
  int condition = 0;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("mode", mode);
    v("condition", condition);
  }

 protected:
  void OnValue(int value) override;
};

class VMActiveScale : public AViewModelData<bool> {
 public:
  bool invert = false;
  float duration = 0.3f;
  engine::Ref<engine::ParticleSystem> fxShow;
  engine::Ref<engine::ParticleSystem> fxHide;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("invert", invert);
    v("duration", duration);
    v("fxShow", fxShow);
    v("fxHide", fxHide);
  }

 protected:
  void OnValue(bool value) override;

 private:
  std::shared_ptr<EZTween::EZ> _sequence;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
