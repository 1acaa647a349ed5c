/*
 * Spawns all pickups of an event in one go, and none without a loot kind or with an amount of 0 or
 * less.
 */
#include "ZorrelCommons/Runtime/Looting/VMLootSpawner.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"

namespace ZorrelCommons::Runtime::Looting {

void VMLootSpawner::OnValue() {
  LootableDefinition* kind = loot.Get();
  if (!kind) return;
  const engine::Vector3 from = transform()->position();
  for (int i = 0; i < amount; ++i) {
    engine::Vector3 r = engine::Random::insideUnitSphere();
    r.y = 0;
    // A draw that is almost vertical has no usable direction once flattened, so that pickup lands
    // where it started.
    const engine::Vector3 direction = r.magnitude() <= 0.00001f ? engine::Vector3::zero : r.normalized();
    kind->Spawn(from, from + direction);
  }
}

}  // namespace ZorrelCommons::Runtime::Looting
