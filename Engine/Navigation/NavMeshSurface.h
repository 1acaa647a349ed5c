#pragma once
// NavMeshSurface: builds the world's navigation mesh at run time.
//
// What it reads, from every loaded scene, at the moment of the build:
//   - walkable geometry: each active, enabled NavMeshSourceBox on a layer of _layerMask, and, with
//     _collectColliders, each active, enabled, non-trigger collider on those layers that has no
//     rigid body and is not a character controller (a box collider as its box, other shapes as their
//     bounds). Every face flat enough for the agent is walkable; the rest of a solid is in the way.
//   - carved footprints: each active, enabled, carving NavMeshObstacle, whatever its layer.
// The mesh is built for one agent size (_agentRadius, _agentHeight, _agentMaxClimb, _agentMaxSlope
// in degrees) at _cellSize (see NavMeshBuilder.h for the pipeline). Agents of other sizes walk the
// same mesh.
//
// The world has one mesh (NavMeshWorld): a build replaces whatever mesh was there, and the surface
// that built it owns it. A surface builds when it is first enabled, and again when it is enabled
// after being disabled; disabling or destroying the owner removes the mesh. A build that finds no
// walkable geometry (or whose settings are out of range) removes the mesh and logs a warning naming
// the reason.
//
// UpdateNavMesh builds again asynchronously: the build runs in the next crowd step (the Animation
// phase, so this frame's when asked from Update), and the operation it returns is done after it;
// asking again before then returns the same operation. A carving obstacle that is switched on or off
// (or whose box changes) rebuilds the whole mesh the same way, once per step however many change.
// buildCount() counts every build of this surface: BuildNavMesh, updates and re-carves.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/LayerMask.h"

namespace engine {

class NavMeshUpdateOperation {
 public:
  bool isDone() const { return _done; }
  // The build made a mesh.
  bool succeeded() const { return _succeeded; }
  // Raised once, when the build has run (also when the surface died first: not succeeded).
  Event<NavMeshUpdateOperation&>& completed() { return _completed; }

 private:
  friend class NavMeshWorld;
  void Complete(bool succeeded);
  bool _done = false;
  bool _succeeded = false;
  Event<NavMeshUpdateOperation&> _completed;
};

class NavMeshSurface : public Behaviour {
 public:
  float agentRadius() const { return _agentRadius; }
  void SetAgentRadius(float value) { _agentRadius = value; }
  float agentHeight() const { return _agentHeight; }
  void SetAgentHeight(float value) { _agentHeight = value; }
  float agentMaxClimb() const { return _agentMaxClimb; }
  void SetAgentMaxClimb(float value) { _agentMaxClimb = value; }
  float agentMaxSlope() const { return _agentMaxSlope; }
  void SetAgentMaxSlope(float degrees) { _agentMaxSlope = degrees; }
  float cellSize() const { return _cellSize; }
  void SetCellSize(float value) { _cellSize = value; }
  LayerMask layerMask() const { return _layerMask; }
  void SetLayerMask(LayerMask mask) { _layerMask = mask; }
  bool collectColliders() const { return _collectColliders; }
  void SetCollectColliders(bool value) { _collectColliders = value; }

  // Builds now; false when no mesh came of it.
  bool BuildNavMesh();
  std::shared_ptr<NavMeshUpdateOperation> UpdateNavMesh();
  // This surface's mesh is the world's.
  bool hasNavMesh() const;
  int buildCount() const { return _buildCount; }
  // Polygons of the last mesh this surface built (0 when it failed).
  int polygonCount() const { return _polygonCount; }

  template <class V>
  void Fields(V& v) {
    v("_agentRadius", _agentRadius);
    v("_agentHeight", _agentHeight);
    v("_agentMaxClimb", _agentMaxClimb);
    v("_agentMaxSlope", _agentMaxSlope);
    v("_cellSize", _cellSize);
    v("_layerMask", _layerMask);
    v("_collectColliders", _collectColliders);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float _agentRadius = 0.5f;
  float _agentHeight = 2.0f;
  float _agentMaxClimb = 0.4f;
  float _agentMaxSlope = 45.0f;
  float _cellSize = 1.0f / 6.0f;
  LayerMask _layerMask = -1;
  bool _collectColliders = false;
  int _buildCount = 0;
  int _polygonCount = 0;
};

}  // namespace engine
