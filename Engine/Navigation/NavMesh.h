#pragma once
// NavMesh: queries on the world's navigation mesh (NavMeshSurface builds it; NavMeshWorld holds it).
// With no mesh every query fails.
//
// Areas: the mesh has one area, 0 "Walkable". An area mask has bit i for area i; AllAreas is every one.
#include <cstdint>
#include <vector>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { Complete = 0, Partial = 1, Invalid = 2 };

struct NavMeshHit {
  Vector3 position;
  float distance = Mathf::Infinity;
  int32_t mask = 0;  // the area bit of the polygon found
  bool hit = false;
};

struct NavMeshPath {
  std::vector<Vector3> corners;  // from the start to the end, both included
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;

  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::Invalid;
  }
};

class NavMesh {
 public:
  static constexpr int32_t AllAreas = -1;
  static constexpr int WalkableArea = 0;
  // How far from the mesh CalculatePath looks for the mesh points of its ends.
  static constexpr float kEndSearchRange = 2.0f;

  // The point of the mesh nearest to p, at most maxDistance from it (Infinity searches the whole
  // mesh), on a polygon whose area is in areaMask. On a miss hit is reset (hit false, distance
  // Infinity). A point that is not finite misses.
  static bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int32_t areaMask = AllAreas);
  // The path between the mesh points nearest to from and to (each within kEndSearchRange): its
  // corners and status. An end that cannot be reached gives a Partial path to the reachable point
  // nearest to it. Returns false, with an empty Invalid path, when an end is off the mesh.
  static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int32_t areaMask = AllAreas);
};

}  // namespace engine
