#pragma once
// Bindings that play particle effects.
//
// On the particle system of their own object:
//   VMParticleActive (flag): plays while the value differs from invert, else stops (on every value).
//   VMParticleActiveFloat / VMParticleActiveInt: plays when the comparison with condition passes and
//     it is not playing; stops when it fails and it is playing.
//   VMParticleColor (colour): the start colour; VMParticleGradient (float): colorRange at the value.
// Pooled one-shots of fx at the binding object's world position and rotation, scaled to its world
// scale (each firing is its own instance, back in the pool after the effect's duration):
//   VMParticleBoolOneShot (flag): when the value equals condition.
//   VMParticleIntOneShot (integer): when the comparison passes.
//   VMParticleOneShot (channel): on every event.
// A data binding's replay fires at start when the current value already passes.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComparsionMode.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail {
void SetStartColor(engine::ParticleSystem& particles, const engine::Color& color);
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Particles {

class VMParticleActive : public AViewModelData<bool> {
 public:
  bool invert = false;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("invert", invert);
  }

 protected:
  void OnValue(bool value) override;

 private:
  engine::Ref<engine::ParticleSystem> _particles;
};

class VMParticleActiveFloat : public AViewModelData<float> {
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

 private:
  engine::Ref<engine::ParticleSystem> _particles;
};

class VMParticleActiveInt : public AViewModelData<int> {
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

 private:
  engine::Ref<engine::ParticleSystem> _particles;
};

class VMParticleBoolOneShot : public AViewModelData<bool> {
 public:
  engine::Ref<engine::ParticleSystem> fx;
  bool condition = false;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("fx", fx);
    v("condition", condition);
  }

 protected:
  void OnValue(bool value) override;
};

class VMParticleIntOneShot : public AViewModelData<int> {
 public:
  engine::Ref<engine::ParticleSystem> fx;
  ComparsionMode mode = ComparsionMode::Exact;
  int condition = 0;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("fx", fx);
    v("mode", mode);
    v("condition", condition);
  }

 protected:
  void OnValue(int value) override;
};

class VMParticleOneShot : public AViewModelChannel<> {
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

class VMParticleColor : public VMWrite<engine::ParticleSystem, engine::Color, &detail::SetStartColor> {};

class VMParticleGradient : public AViewModelData<float> {
 public:
  engine::Gradient colorRange;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("colorRange", colorRange);
  }

 protected:
  void OnValue(float value) override;

 private:
  engine::Ref<engine::ParticleSystem> _particles;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Particles
