/*
 * Gathers walkable boxes, colliders and carving obstacles from the scenes and gives the finished
 * mesh to NavMeshWorld. A build has three steps, Collect, navigation::Build and Adopt:
 * BuildNavMesh runs them in a row, while UpdateNavMesh only files a request with NavMeshWorld.
 * Only the first and last steps touch scene objects, so the middle one can run apart from them.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSourceBox.h"
#include "Engine/Navigation/NavMeshWorld.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"

namespace engine {

namespace {

void AddCollider(const Collider& collider, navigation::BuildGeometry& geometry) {
  const physics::Shape shape = collider.WorldShape();
  if (shape.kind == physics::ShapeKind::Box) {
    Matrix4x4 m = Matrix4x4::identity;
    // The matrix carries the shape's axes and centre, so the box itself sits at the local origin.
    // AddBox wants full sizes, hence the doubled half extents.
    for (int i = 0; i < 3; ++i) m.SetColumn(i, Vector4(shape.axis[i], 0));
    m.SetColumn(3, Vector4(shape.center, 1));
    geometry.AddBox(m, Vector3::zero, shape.half * 2.0f);
  } else {
    // Other shapes become their axis-aligned bounds: a sphere of radius 1 turns into a 2 x 2 x 2
    // block with a flat, walkable top.
    const Bounds b = collider.bounds();
    geometry.AddBox(Matrix4x4::identity, b.center, b.size());
  }
}

}  // namespace

navigation::BuildSettings NavMeshSurface::Settings() const {
  return {_agentRadius, _agentHeight, _agentMaxClimb, _agentMaxSlope, _cellSize};
}

void NavMeshSurface::Collect(navigation::BuildGeometry& geometry, Carving& carving) {
  World& world = World::Current();
  for (NavMeshSourceBox* box : world.FindObjectsOfType<NavMeshSourceBox>())
    if (box->enabled() && _layerMask.Contains(box->gameObject()->layer()))
      geometry.AddBox(box->transform()->localToWorldMatrix(), box->center(), box->size());
  if (_collectColliders)
    for (Collider* c : world.FindObjectsOfType<Collider>())
      // Characters and bodies move: the mesh is for what stays put.
      if (c->enabled() && !c->isTrigger() && _layerMask.Contains(c->layer()) && !c->attachedRigidbody() &&
          !dynamic_cast<CharacterController*>(c))
        AddCollider(*c, geometry);
  for (NavMeshObstacle* obstacle : world.FindObjectsOfType<NavMeshObstacle>())
    if (obstacle->enabled() && obstacle->carving()) {
      geometry.AddCarve(obstacle->transform()->localToWorldMatrix(), obstacle->center(), obstacle->size());
      // Held as a Ref because the obstacle may be destroyed between this and Adopt when the build
      // runs in the background.
      carving.emplace_back(obstacle);
    }
  // Counted here, before the outcome is known, so failed builds count too.
  ++_buildCount;
}

bool NavMeshSurface::Adopt(navigation::BuildResult& result, const Carving& carving) {
  NavMeshWorld& nav = World::Current().Service<NavMeshWorld>();
  _polygonCount = result.polygonCount;
  if (!result.mesh) {
    Debug::LogWarning(Format("NavMeshSurface '{0}': no navigation mesh: {1}", name(), result.error), this);
    nav.Uninstall(this);
    return false;
  }
  const uint64_t serial = nav.Install(this, std::move(result.mesh), _agentRadius);
  // A serial of 0 means no mesh was installed, so the obstacles keep the serials they had.
  if (serial == 0) return false;
  // Stamps just the obstacles Collect read; one switched on since then is not cut out of this mesh
  // and must not carry its serial. Destroyed ones are skipped.
  for (const Ref<NavMeshObstacle>& obstacle : carving)
    if (NavMeshObstacle* o = obstacle.Get()) o->_carvedIn = serial;
  return true;
}

bool NavMeshSurface::BuildNavMesh() {
  World::Current().Service<NavMeshWorld>().BuildingNow(this);
  navigation::BuildGeometry geometry;
  Carving carving;
  Collect(geometry, carving);
  navigation::BuildResult result = navigation::Build(Settings(), geometry);
  return Adopt(result, carving);
}

std::shared_ptr<NavMeshUpdateOperation> NavMeshSurface::UpdateNavMesh() {
  return World::Current().Service<NavMeshWorld>().RequestUpdate(this);
}

// The world has a single mesh, so another surface may have replaced this one's; checking the owner
// tells them apart.
bool NavMeshSurface::hasNavMesh() const {
  const NavMeshWorld* nav = World::Current().FindService<NavMeshWorld>();
  return nav && nav->owner() == this && nav->hasNavMesh();
}

void NavMeshSurface::OnEnable() { BuildNavMesh(); }

// Unlike building, this allows for there being no current world or service, in which case there is
// nothing to remove.
void NavMeshSurface::OnDisable() {
  World* world = World::CurrentOrNull();
  if (NavMeshWorld* nav = world ? world->FindService<NavMeshWorld>() : nullptr) nav->Uninstall(this);
}

}  // namespace engine
