/*
 * Reports changes that can affect the mesh to NavMeshWorld, with whether the obstacle carves now
 * and whether its box changed. Setting an equal value reports nothing, so it asks for no rebuild.
 */
#include "Engine/Navigation/NavMeshObstacle.h"

#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshWorld.h"

namespace engine {

void NavMeshObstacle::SetCenter(const Vector3& value) {
  if (_center == value) return;
  _center = value;
  Changed(true);
}

void NavMeshObstacle::SetSize(const Vector3& value) {
  if (_size == value) return;
  _size = value;
  Changed(true);
}

void NavMeshObstacle::SetCarving(bool value) {
  if (_carving == value) return;
  _carving = value;
  Changed(false);
}

void NavMeshObstacle::OnEnable() { Changed(false); }

void NavMeshObstacle::OnDisable() { Changed(false); }

// Without a world or a NavMeshWorld the change is simply dropped.
void NavMeshObstacle::Changed(bool boxChanged) {
  World* world = World::CurrentOrNull();
  NavMeshWorld* nav = world ? world->FindService<NavMeshWorld>() : nullptr;
  if (nav) nav->ObstacleChanged(this, isActiveAndEnabled() && _carving, boxChanged);
}

}  // namespace engine
