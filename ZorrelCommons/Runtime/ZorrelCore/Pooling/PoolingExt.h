#pragma once
// Spawning from and returning to template pools, and particle effects played as pooled one-shots.
//
// A one-shot takes an instance of the effect from its pool, places it, plays it, waits the template's
// configured duration in scaled game time (so it stands still while the game is paused) and then
// returns the instance to the pool. The duration setting decides, not the last particle's life:
// long-lived particles are cut off when the instance is put away.
#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/TemplatePool.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Pooling {

class PoolingExt {
 public:
  // Null (with an error logged) for a missing template.
  template <class T>
  static T* SpawnPoolable(T* prototype) {
    if (!prototype) {
      engine::Debug::LogError("PoolingExt.SpawnPoolable<" + engine::TypeName<T>() + ">: the template is missing");
      return nullptr;
    }
    return TemplatePool<T>::Instance(prototype).Spawn();
  }

  template <class T>
  static void RemovePoolable(T* prototype, T* instance) {
    if (!prototype) {
      engine::Debug::LogError("PoolingExt.RemovePoolable<" + engine::TypeName<T>() + ">: the template is missing");
      return;
    }
    TemplatePool<T>::Instance(prototype).Remove(instance);
  }

  // Plays at position (world), and reports nothing back.
  static void PlayOneShot(engine::Ref<engine::ParticleSystem> prototype, engine::Vector3 position);
  // Also sets the world rotation and local scale. The task (lazy, as every Task) finishes when the
  // instance is back in its pool.
  static engine::Task<void> PlayOneShot(engine::Ref<engine::ParticleSystem> prototype, engine::Vector3 position,
                                        engine::Quaternion rotation, engine::Vector3 scale);

 private:
  static engine::Task<void> OneShot(engine::Ref<engine::ParticleSystem> prototype, engine::Vector3 position,
                                    std::optional<engine::Quaternion> rotation, std::optional<engine::Vector3> scale);
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Pooling
