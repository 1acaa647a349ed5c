/*
 * Turns bound values and events into particle playback, in two ways. The first group resolves the
 * particle system through a cached reference and plays, stops or recolours it, doing nothing when
 * there is none. The one-shot group holds no running instance and hands fx to the pool at the
 * binding's current pose.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Particles/VMParticles.h"

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail {

void SetStartColor(engine::ParticleSystem& particles, const engine::Color& color) { particles.main().startColor = color; }

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Particles {

namespace {
// Plays when asked to and not playing, stops when asked not to and playing.
void PlayWhile(engine::ParticleSystem* particles, bool play) {
  if (!particles) return;
  // The state check keeps a run of passing values from calling Play again on a running effect;
  // failing values likewise stop it once.
  if (play && !particles->isPlaying()) particles->Play();
  else if (!play && particles->isPlaying()) particles->Stop();
}

// The instance goes back to its pool on its own; nobody waits for it here.
void OneShotAt(const engine::Ref<engine::ParticleSystem>& fx, const engine::Transform& at) {
  Pooling::PoolingExt::PlayOneShot(fx, at.position(), at.rotation(), at.lossyScale()).Forget();
}
}  // namespace

void VMParticleActive::OnValue(bool value) {
  engine::ParticleSystem* particles = detail::Cached(_particles, *this);
  if (!particles) return;
  // With invert set the roles swap: false plays and true stops.
  if (value != invert) particles->Play();
  else particles->Stop();
}

void VMParticleActiveFloat::OnValue(float value) {
  PlayWhile(detail::Cached(_particles, *this), Compare(mode, value, condition));
}

void VMParticleActiveInt::OnValue(int value) {
  PlayWhile(detail::Cached(_particles, *this), Compare(mode, value, condition));
}

void VMParticleBoolOneShot::OnValue(bool value) {
  // With condition false, the effect fires when the flag turns false.
  if (value == condition) OneShotAt(fx, *transform());
}

void VMParticleIntOneShot::OnValue(int value) {
  // No earlier result is remembered, so two passing values in a row fire two effects.
  if (Compare(mode, value, condition)) OneShotAt(fx, *transform());
}

void VMParticleOneShot::OnValue() { OneShotAt(fx, *transform()); }

void VMParticleGradient::OnValue(float value) {
  // The gradient is sampled at the raw value, with no scaling here.
  if (engine::ParticleSystem* particles = detail::Cached(_particles, *this))
    particles->main().startColor = colorRange.Evaluate(value);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Particles
