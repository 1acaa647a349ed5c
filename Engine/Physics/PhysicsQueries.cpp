/*
 * Answers overlap and cast queries against the cached collider shapes. Arguments are checked
 * first, entries are synced if auto sync is on, candidates are narrowed by the grid and by bounds,
 * and the exact shape test decides. Hits gather as ids or records in scratch lists owned by the
 * world, are sorted so that the answer does not depend on grid order, and are then copied out to
 * the caller. The scratch lists are reused by later queries, so nothing handed to callers may
 * point into them.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorldGrid.h"

namespace engine {

namespace {

using namespace physics::grid;
using physics::Shape;

constexpr float kInf = std::numeric_limits<float>::infinity();

// An enum can hold a value outside its names through a cast. That throws, whereas bad numbers are
// logged by BadQuery and give an empty result.
void CheckQti(QueryTriggerInteraction qti) {
  if (qti != QueryTriggerInteraction::UseGlobal && qti != QueryTriggerInteraction::Ignore &&
      qti != QueryTriggerInteraction::Collide)
    throw ArgumentOutOfRangeException("queryTriggerInteraction");
}

bool FiniteVector(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Hands the condition back so that callers can log and return early in a single if.
bool BadQuery(const char* query, bool bad, const char* what) {
  if (bad) Debug::LogError(std::string("Physics.") + query + ": " + what);
  return bad;
}

// Whether the ray meets the bounds within [0, maxDistance].
bool RayHitsBounds(const Bounds& b, const Vector3& o, const Vector3& d, float maxDistance) {
  Vector3 lo = b.min(), hi = b.max();
  // Narrows the interval of t that lies between both planes of each axis; the ray misses once the
  // interval is empty. Starting at 0 means an origin inside the box counts as a hit.
  float tNear = 0, tFar = maxDistance;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of planes never crosses them, so it only has to start between
    // them. Dividing by zero here could give NaN for an origin exactly on a plane.
    if (d[i] == 0.0f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (lo[i] - o[i]) * inv, t2 = (hi[i] - o[i]) * inv;
    // A negative direction meets the far plane first. For a box from 2 to 4, origin 5 and
    // direction -1, the times come out as 3 and 1 and are swapped to 1 and 3.
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::fmax(tNear, t1);
    tFar = std::fmin(tFar, t2);
    if (tNear > tFar) return false;
  }
  return true;
}

}  // namespace

// ---- overlap queries ----------------------------------------------------------------------------

template <class Test>
void PhysicsWorld::CollectOverlaps(const Bounds& region, int layerMask, QueryTriggerInteraction qti, Test&& test,
                                   std::vector<int>& out) {
  // Sync has to come before the candidate walk, since the walk reads the grid and the cached
  // bounds that a sync may change.
  CheckQti(qti);
  AutoSync();
  const Bounds grown = Grown(region, physics::kTouchEpsilon);
  ForCandidates(grown, [&](int id) {
    const Entry& e = At(id);
    if (!Accepts(e, layerMask, qti) || !grown.Intersects(e.bounds)) return;
    if (test(e.shape)) out.push_back(id);
  });
  // Registration order makes the result repeatable, whatever order the cells held the ids in.
  SortBySerial(out);
}

// Returns null for a bad query and otherwise a pointer to the shared scratch list, valid only
// until the next overlap query. Colliders and Fill copy from it at once.
const std::vector<int>* PhysicsWorld::SphereOverlaps(const Vector3& center, float radius, int layerMask,
                                                    QueryTriggerInteraction qti) {
  // Written as !(radius >= 0) so that NaN is refused as well as negative numbers.
  if (BadQuery("OverlapSphere", !(radius >= 0) || !FiniteVector(center), "needs a finite centre and a radius >= 0"))
    return nullptr;
  _scratchIds.clear();
  // Bounds takes a full size, not a half extent, hence twice the radius.
  CollectOverlaps(Bounds(center, Vector3::one * (2 * radius)), layerMask, qti,
                  [&](const Shape& s) { return physics::OverlapsSphere(s, center, radius); }, _scratchIds);
  return &_scratchIds;
}

const std::vector<int>* PhysicsWorld::BoxOverlaps(const Vector3& center, const Vector3& halfExtents,
                                                 const Quaternion& orientation, int layerMask,
                                                 QueryTriggerInteraction qti) {
  if (BadQuery("OverlapBox",
               !FiniteVector(center) || !FiniteVector(halfExtents) || halfExtents.x < 0 || halfExtents.y < 0 ||
                   halfExtents.z < 0,
               "needs a finite centre and half extents >= 0"))
    return nullptr;
  // Normalized so that an orientation of another length cannot scale the box.
  Shape box = Shape::Box(center, orientation.normalized(), halfExtents);
  _scratchIds.clear();
  CollectOverlaps(physics::ShapeBounds(box), layerMask, qti, [&](const Shape& s) { return physics::Overlaps(s, box); },
                  _scratchIds);
  return &_scratchIds;
}

std::vector<Collider*> PhysicsWorld::Colliders(const std::vector<int>* ids) const {
  std::vector<Collider*> out;
  if (!ids) return out;
  out.reserve(ids->size());
  for (int id : *ids) out.push_back(At(id).collider.Get());
  return out;
}

// Copies as many as fit: five ids and three slots write three and return 3. A bad query, passed as
// null, returns 0 and leaves results untouched.
int PhysicsWorld::Fill(const std::vector<int>* ids, std::span<Collider*> results) const {
  if (!ids) return 0;
  size_t n = std::min(ids->size(), results.size());
  for (size_t i = 0; i < n; ++i) results[i] = At((*ids)[i]).collider.Get();
  return static_cast<int>(n);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction qti) {
  return Colliders(SphereOverlaps(center, radius, layerMask, qti));
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                        int layerMask, QueryTriggerInteraction qti) {
  return Fill(SphereOverlaps(center, radius, layerMask, qti), results);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction qti) {
  return Colliders(BoxOverlaps(center, halfExtents, orientation, layerMask, qti));
}

int PhysicsWorld::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                     const Quaternion& orientation, int layerMask, QueryTriggerInteraction qti) {
  return Fill(BoxOverlaps(center, halfExtents, orientation, layerMask, qti), results);
}

// Gathers the complete overlap list just to see whether it is empty, so it costs as much as
// OverlapSphere. A bad query answers false, the same as finding nothing.
bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction qti) {
  const std::vector<int>* ids = SphereOverlaps(center, radius, layerMask, qti);
  return ids && !ids->empty();
}

// ---- casts --------------------------------------------------------------------------------------

void PhysicsWorld::CastAll(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, int layerMask,
                           QueryTriggerInteraction qti, bool nearestOnly, std::vector<RayRecord>& out) {
  CheckQti(qti);
  AutoSync();
  auto test = [&](int id) {
    const Entry& e = At(id);
    if (!Accepts(e, layerMask, qti)) return;
    // A cheap rejection before the exact test. The bounds grow by the cast radius, because a
    // sphere can touch a collider that its centre line misses.
    if (!RayHitsBounds(Grown(e.bounds, inflate + physics::kTouchEpsilon), origin, dir, maxDistance)) return;
    physics::RayHit hit;
    if (!physics::RayShape(e.shape, origin, dir, maxDistance, inflate, hit)) return;
    out.push_back({hit.t, e.serial, id, hit.normal});
  };
  // Scans the whole list, because out stays in the order of discovery until the sort at the end.
  auto nearest = [&]() {
    float best = kInf;
    for (const RayRecord& r : out) best = std::fmin(best, r.distance);
    return best;
  };

  // A ray walks the cells it crosses, stopping early for the nearest hit once no later cell can hold
  // a nearer one. A sphere cast takes the cells under its swept bounds, or every collider when long.
  if (inflate > 0) {
    // An endless cast has no end point to compute; multiplying a zero direction component by
    // infinity would give NaN.
    const bool bounded = std::isfinite(maxDistance);
    Bounds swept;
    if (bounded) {
      Vector3 end = origin + dir * maxDistance;
      swept.SetMinMax(Vector3::Min(origin, end), Vector3::Max(origin, end));
      swept = Grown(swept, inflate + physics::kTouchEpsilon);
    }
    Vector3 lo = swept.min(), hi = swept.max();
    if (bounded && static_cast<int64_t>(CellOf(hi.x) - CellOf(lo.x) + 1) * (CellOf(hi.z) - CellOf(lo.z) + 1) <=
                       kMaxCellsPerQuery) {
      ForCandidates(swept, [&](int id) { test(id); });
    } else {
      for (int id : _order) test(id);
    }
  } else {
    // Marks entries already tested in this cast, since a collider spanning several cells appears
    // in each of them. When the counter wraps to 0 all marks are cleared, or a leftover one could
    // match and hide a collider.
    if (++_stamp == 0) {
      for (Entry& e : _entries) e.stamp = 0;
      _stamp = 1;
    }
    // Oversized entries are in no cell, so the walk below would not meet them.
    for (int id : _oversized) {
      At(id).stamp = _stamp;
      test(id);
    }
    if (_gridMaxX >= _gridMinX) {
      // Clip the ray to the grid.
      const float cell = kCellSize;
      // The far edge is one cell past the last index: cells -2 to 3 span from -2 to 4 cell sizes.
      float gx0 = static_cast<float>(_gridMinX) * cell, gx1 = static_cast<float>(_gridMaxX + 1) * cell;
      float gz0 = static_cast<float>(_gridMinZ) * cell, gz1 = static_cast<float>(_gridMaxZ + 1) * cell;
      float t0 = 0, t1 = maxDistance;
      bool inside = true;
      const float o2[2] = {origin.x, origin.z}, d2[2] = {dir.x, dir.z}, lo2[2] = {gx0, gz0}, hi2[2] = {gx1, gz1};
      for (int i = 0; i < 2 && inside; ++i) {
        if (d2[i] == 0.0f) {
          // With no movement along this axis, the ray must already lie within the grid's extent on
          // it.
          inside = o2[i] >= lo2[i] && o2[i] <= hi2[i];
          continue;
        }
        float ta = (lo2[i] - o2[i]) / d2[i], tb = (hi2[i] - o2[i]) / d2[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::fmax(t0, ta);
        t1 = std::fmin(t1, tb);
        inside = t0 <= t1;
      }
      if (inside) {
        Vector3 start = origin + dir * t0;
        // The entry point can fall just outside the grid by rounding, or exactly on its far edge,
        // which belongs to the next index. Clamping keeps Cell within range.
        int cx = std::clamp(CellOf(start.x), _gridMinX, _gridMaxX);
        int cz = std::clamp(CellOf(start.z), _gridMinZ, _gridMaxZ);
        int stepX = dir.x > 0 ? 1 : -1, stepZ = dir.z > 0 ? 1 : -1;
        // Infinity stands for an axis the ray does not move along, so that axis is never chosen. A
        // vertical ray has both infinite and stops after one cell.
        float tMaxX = kInf, tMaxZ = kInf, tDeltaX = kInf, tDeltaZ = kInf;
        if (dir.x != 0) {
          float boundary = static_cast<float>(cx + (stepX > 0 ? 1 : 0)) * cell;
          tMaxX = t0 + (boundary - start.x) / dir.x;
          // tMax is where the ray leaves the current cell on this axis, and tDelta is the distance
          // between later crossings. With cell size 1, start.x = 0.25, dir.x = 0.5 and t0 = 0, the
          // first crossing is at (1 - 0.25) / 0.5 = 1.5 and the next at 3.5.
          tDeltaX = cell / std::fabs(dir.x);
        }
        if (dir.z != 0) {
          float boundary = static_cast<float>(cz + (stepZ > 0 ? 1 : 0)) * cell;
          tMaxZ = t0 + (boundary - start.z) / dir.z;
          tDeltaZ = cell / std::fabs(dir.z);
        }
        while (true) {
          for (int id : Cell(cx, cz)) {
            Entry& e = At(id);
            if (e.stamp == _stamp) continue;
            e.stamp = _stamp;
            test(id);
          }
          float tExit = std::fmin(tMaxX, tMaxZ);
          if (!std::isfinite(tExit) || tExit >= t1) break;
          // A hit beyond tExit does not end the walk, as a large collider found here may be struck
          // further on, behind something in a later cell. The comparison is strict so that a tie
          // at the cell border is still settled by serial.
          if (nearestOnly && nearest() < tExit) break;
          if (tMaxX <= tMaxZ) {
            cx += stepX;
            tMaxX += tDeltaX;
          } else {
            cz += stepZ;
            tMaxZ += tDeltaZ;
          }
          if (cx < _gridMinX || cx > _gridMaxX || cz < _gridMinZ || cz > _gridMaxZ) break;
        }
      }
    }
  }
  // Raycast and SphereCast take the front record, so this order is what makes it the nearest.
  // Equal distances go to the collider registered first.
  std::sort(out.begin(), out.end(), [](const RayRecord& a, const RayRecord& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.serial < b.serial;
  });
}

RaycastHit PhysicsWorld::MakeHit(const RayRecord& r, const Vector3& origin, const Vector3& dir, float inflate) const {
  RaycastHit hit;
  hit.distance = r.distance;
  hit.normal = r.normal;
  // The cast gives the sphere centre's position, and stepping back by the radius along the normal
  // reaches the surface. A sphere of radius 0.5 dropped from y = 10 onto a floor at 0 travels 9.5;
  // its centre is at 0.5 and the point at 0. For rays inflate is 0 and the point lies on the ray.
  hit.point = origin + dir * r.distance - r.normal * inflate;
  hit.collider = At(r.id).collider;
  return hit;
}

// hit may be null when only the yes or no matters, and it is left unwritten on a miss.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction qti) {
  // Checked here too, since the early returns below would otherwise let a bad value through
  // without an exception.
  CheckQti(qti);
  if (BadQuery("Raycast", !FiniteVector(origin) || !FiniteVector(direction) || std::isnan(maxDistance),
               "needs a finite origin and direction"))
    return false;
  // Unit length makes t a world distance, so hit.distance and maxDistance do not depend on how
  // long the direction was. An infinite maxDistance is allowed.
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || maxDistance < 0) return false;
  std::vector<RayRecord>& records = _scratchRays;
  records.clear();
  // nearestOnly lets the cell walk stop early, so records may lack farther hits and only its front
  // can be relied on.
  CastAll(origin, dir, maxDistance, 0, layerMask, qti, true, records);
  if (records.empty()) return false;
  if (hit) *hit = MakeHit(records.front(), origin, dir, 0);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction qti) {
  CheckQti(qti);
  std::vector<RaycastHit> hits;
  if (BadQuery("RaycastAll", !FiniteVector(origin) || !FiniteVector(direction) || std::isnan(maxDistance),
               "needs a finite origin and direction"))
    return hits;
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || maxDistance < 0) return hits;
  std::vector<RayRecord>& records = _scratchRays;
  records.clear();
  // Passing false for nearestOnly walks the ray to its end, so no hit is left out.
  CastAll(origin, dir, maxDistance, 0, layerMask, qti, false, records);
  hits.reserve(records.size());
  for (const RayRecord& r : records) hits.push_back(MakeHit(r, origin, dir, 0));
  return hits;
}

// Builds the full sorted list first: five hits and two slots keep the two nearest and return 2.
// Argument checks are those of RaycastAll, and logged errors carry that name.
int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  std::vector<RaycastHit> all = RaycastAll(origin, direction, maxDistance, layerMask, qti);
  size_t n = std::min(all.size(), results.size());
  std::copy_n(all.begin(), n, results.begin());
  return static_cast<int>(n);
}

// The same steps as Raycast with the radius passed as inflate. A radius of 0 is accepted and takes
// the cell walk of a plain ray.
bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  CheckQti(qti);
  if (BadQuery("SphereCast",
               !FiniteVector(origin) || !FiniteVector(direction) || std::isnan(maxDistance) || !(radius >= 0),
               "needs a finite origin and direction and a radius >= 0"))
    return false;
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || maxDistance < 0) return false;
  std::vector<RayRecord>& records = _scratchRays;
  records.clear();
  CastAll(origin, dir, maxDistance, radius, layerMask, qti, true, records);
  if (records.empty()) return false;
  if (hit) *hit = MakeHit(records.front(), origin, dir, radius);
  return true;
}

}  // namespace engine
