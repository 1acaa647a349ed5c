/*
 * Both public overloads run the same coroutine, OneShot, which borrows an instance, waits and
 * gives it back. They differ in what they set on the instance and in who drives the task.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

#include <cmath>

#include "Engine/Async/FrameWait.h"
#include "Engine/Core/Transform.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Pooling {

// The task is lazy, so without Forget nothing would play.
void PoolingExt::PlayOneShot(engine::Ref<engine::ParticleSystem> prototype, engine::Vector3 position) {
  OneShot(prototype, position, std::nullopt, std::nullopt).Forget();
}

// Nothing plays until the caller awaits or forgets the returned task.
engine::Task<void> PoolingExt::PlayOneShot(engine::Ref<engine::ParticleSystem> prototype, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Vector3 scale) {
  return OneShot(prototype, position, rotation, scale);
}

engine::Task<void> PoolingExt::OneShot(engine::Ref<engine::ParticleSystem> prototype, engine::Vector3 position,
                                       std::optional<engine::Quaternion> rotation,
                                       std::optional<engine::Vector3> scale) {
  engine::ParticleSystem* source = prototype.Get();
  if (!source) {
    engine::Debug::LogError("PoolingExt.PlayOneShot: the particle template is missing");
    co_return;
  }
  TemplatePool<engine::ParticleSystem>& pool = TemplatePool<engine::ParticleSystem>::Instance(source);
  const engine::Ref<engine::ParticleSystem> instance(pool.Spawn());
  if (!instance) co_return;
  engine::Transform* placed = instance->transform();
  placed->SetPosition(position);
  // The pool resets neither value, so when they are absent a reused instance keeps the rotation
  // and scale of its last use.
  if (rotation) placed->SetRotation(*rotation);
  if (scale) placed->SetLocalScale(*scale);
  instance->Play();

  // Read before the wait, because the template may be destroyed during it. A NaN, infinite or
  // negative duration becomes a wait of 0.
  const float duration = source->main().duration;
  co_await engine::Delay(std::isfinite(duration) && duration > 0 ? duration : 0.0f);
  // Pools live as long as the world, and this routine does not outlive it.
  if (instance) pool.Remove(instance.Get());
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Pooling
