#pragma once
// The run-time build of a navigation mesh, used by NavMeshSurface. Walkable boxes are rasterised into
// voxels (faces flatter than the agent's slope become walkable), carved boxes cut their footprint out,
// and the voxel pipeline follows: ledge and low-ceiling filters, erosion by the agent radius (so that
// the mesh keeps agents that far from walls, edges and carved footprints), regions, contours,
// polygons, a height detail mesh, and one Detour tile.
//
// Cell height is half the cell size. Islands smaller than about 0.5 m² (after erosion) are dropped.
// No Recast type appears here; the Navigation sources alone include the library.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"

class dtNavMesh;

namespace engine::navigation {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

struct BuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 1.0f / 6.0f;
};

class BuildGeometry {
 public:
  // A solid box, given in the local space of `localToWorld`.
  void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);
  // A box whose footprint is cut out of the walkable area from a little below its bottom to its top.
  // A box with no footprint (zero scale, say) cuts nothing.
  void AddCarve(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);

  bool hasWalkableSource() const { return !_tris.empty(); }
  const Bounds& bounds() const { return _bounds; }

 private:
  friend struct Builder;
  struct Carve {
    std::vector<float> hull;  // x, y, z per point, convex, in the xz plane
    float ymin = 0;
    float ymax = 0;
  };
  std::vector<float> _verts;
  std::vector<int> _tris;
  std::vector<Carve> _carves;
  Bounds _bounds;
};

struct BuildResult {
  NavMeshPtr mesh;
  int polygonCount = 0;
  std::string error;  // why there is no mesh
};

BuildResult Build(const BuildSettings& settings, const BuildGeometry& geometry);

}  // namespace engine::navigation
