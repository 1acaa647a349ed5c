/*
 * Gives a grass object a random turn once, at Awake.
 */
#include "ZorrelCommons/Runtime/Grass/GrassEntity.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"

namespace ZorrelCommons::Runtime::Grass {

void GrassEntity::Awake() {
  const int yaw = engine::Random::Range(MinYaw, MaxYawExclusive);
  transform()->Rotate(engine::Vector3::up, static_cast<float>(yaw), engine::Space::Self);
  // Destroys this component alone; the turned object stays.
  engine::Object::Destroy(this);
}

}  // namespace ZorrelCommons::Runtime::Grass
