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
//
// With _backgroundBuildFrames above 0 those rebuilds (updates and re-carves, not BuildNavMesh or the
// build on enabling) run on a worker thread: the sources are read in the crowd step that starts the
// build, the old mesh stays in use, and the new one replaces it exactly that many crowd steps later,
// waiting for the worker then if it is not done, so every machine plays the same frames. One such
// build runs at a time; requests meanwhile, and obstacles changed meanwhile, start the next one after
// it. A build whose surface was disabled, destroyed or built again meanwhile is dropped (its update
// operation succeeded only if the surface has a mesh).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/LayerMask.h"

namespace engine::navigation {
class BuildGeometry;
struct BuildResult;
struct BuildSettings;
}  // namespace engine::navigation

namespace engine {

class NavMeshObstacle;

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
  int backgroundBuildFrames() const { return _backgroundBuildFrames; }
  void SetBackgroundBuildFrames(int frames) { _backgroundBuildFrames = frames; }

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
    v("_backgroundBuildFrames", _backgroundBuildFrames);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshWorld;
  using Carving = std::vector<Ref<NavMeshObstacle>>;
  navigation::BuildSettings Settings() const;
  // Reads the sources and the carving obstacles of the loaded scenes; counts a build.
  void Collect(navigation::BuildGeometry& geometry, Carving& carving);
  // Makes the result the world's mesh (or, with none, removes the mesh and says why).
  bool Adopt(navigation::BuildResult& result, const Carving& carving);

  float _agentRadius = 0.5f;
  float _agentHeight = 2.0f;
  float _agentMaxClimb = 0.4f;
  float _agentMaxSlope = 45.0f;
  float _cellSize = 1.0f / 6.0f;
  LayerMask _layerMask = -1;
  bool _collectColliders = false;
  int _backgroundBuildFrames = 0;
  int _buildCount = 0;
  int _polygonCount = 0;
};

}  // namespace engine
