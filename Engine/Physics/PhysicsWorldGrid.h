#pragma once
// The physics world's broad phase as its sources share it: the grid's cell arithmetic and the
// candidate walk the queries, the step and the character controller all use. Not for other modules.
#include <algorithm>
#include <cstdint>

#include "Engine/Math/Bounds.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine::physics::grid {

constexpr int kMaxCellsPerEntry = 64;
constexpr int kMaxCellsPerQuery = 256;
constexpr int64_t kMaxGridCells = 1 << 18;  // 2 km square; colliders beyond go in the short list
constexpr int kGridMargin = 8;

// Cell index of a coordinate, kept far from int overflow.
inline int CellOf(float v) {
  float c = v * (1.0f / PhysicsWorld::kCellSize);
  if (!(c > -1e8f)) return -100000000;
  if (c > 1e8f) return 100000000;
  int i = static_cast<int>(c);  // truncates; floor for negatives below
  return static_cast<float>(i) > c ? i - 1 : i;
}

inline Bounds Grown(Bounds b, float amount) {
  b.Expand(amount * 2.0f);
  return b;
}

inline Bounds Union(const Bounds& a, const Bounds& b) {
  Bounds out = a;
  out.Encapsulate(b);
  return out;
}

}  // namespace engine::physics::grid

namespace engine {

inline void PhysicsWorld::CellRange(const Bounds& region, int& x0, int& z0, int& x1, int& z1) const {
  const Vector3 lo = region.min(), hi = region.max();
  x0 = std::max(physics::grid::CellOf(lo.x), _gridMinX);
  z0 = std::max(physics::grid::CellOf(lo.z), _gridMinZ);
  x1 = std::min(physics::grid::CellOf(hi.x), _gridMaxX);
  z1 = std::min(physics::grid::CellOf(hi.z), _gridMaxZ);
}

// Calls f(id) once for every entry whose cells meet the region, and for every oversized entry.
template <class F>
void PhysicsWorld::ForCandidates(const Bounds& region, F&& f) {
  if (++_stamp == 0) {
    for (Entry& e : _entries) e.stamp = 0;
    _stamp = 1;
  }
  int x0, z0, x1, z1;
  CellRange(region, x0, z0, x1, z1);
  if (x1 >= x0 && z1 >= z0) {
    if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > physics::grid::kMaxCellsPerQuery) {
      for (int id : _order) {
        Entry& e = At(id);
        if (e.oversized) continue;
        e.stamp = _stamp;
        f(id);
      }
    } else {
      for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
          for (int id : Cell(x, z)) {
            Entry& e = At(id);
            if (e.stamp == _stamp) continue;
            e.stamp = _stamp;
            f(id);
          }
        }
      }
    }
  }
  for (int id : _oversized) {
    Entry& e = At(id);
    if (e.stamp == _stamp) continue;
    e.stamp = _stamp;
    f(id);
  }
}

}  // namespace engine
