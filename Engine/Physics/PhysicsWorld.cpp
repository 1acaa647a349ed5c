#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"

namespace engine {

namespace {

using physics::Shape;

constexpr int kMaxCellsPerEntry = 64;
constexpr int kMaxCellsPerQuery = 256;
constexpr int64_t kMaxGridCells = 1 << 18;  // 2 km square; colliders beyond go in the short list
constexpr int kGridMargin = 8;
constexpr float kBodySkin = 0.001f;       // a body stops this far short of what it hits
constexpr float kContactOffset = 0.005f;  // and counts as touching within this distance
constexpr float kFlatNormal = 0.01f;      // |normal.y| below this is a side contact
constexpr float kInf = std::numeric_limits<float>::infinity();

uint64_t HandleKey(const Object& o) { return static_cast<uint64_t>(o.HandleSlot()) << 32 | o.HandleGeneration(); }

// Cell index of a coordinate, kept far from int overflow.
int CellOf(float v) {
  float c = v * (1.0f / PhysicsWorld::kCellSize);
  if (!(c > -1e8f)) return -100000000;
  if (c > 1e8f) return 100000000;
  int i = static_cast<int>(c);  // truncates; floor for negatives below
  return static_cast<float>(i) > c ? i - 1 : i;
}

Bounds Grown(Bounds b, float amount) {
  b.Expand(amount * 2.0f);
  return b;
}

Bounds Union(const Bounds& a, const Bounds& b) {
  Bounds out = a;
  out.Encapsulate(b);
  return out;
}

void CheckQti(QueryTriggerInteraction qti) {
  if (qti != QueryTriggerInteraction::UseGlobal && qti != QueryTriggerInteraction::Ignore &&
      qti != QueryTriggerInteraction::Collide)
    throw ArgumentOutOfRangeException("queryTriggerInteraction");
}

bool FiniteVector(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool BadQuery(const char* query, bool bad, const char* what) {
  if (bad) Debug::LogError(std::string("Physics.") + query + ": " + what);
  return bad;
}

// Whether the ray meets the bounds within [0, maxDistance].
bool RayHitsBounds(const Bounds& b, const Vector3& o, const Vector3& d, float maxDistance) {
  Vector3 lo = b.min(), hi = b.max();
  float tNear = 0, tFar = maxDistance;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (lo[i] - o[i]) * inv, t2 = (hi[i] - o[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::fmax(tNear, t1);
    tFar = std::fmin(tFar, t2);
    if (tNear > tFar) return false;
  }
  return true;
}

}  // namespace

// ---- construction and settings ----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : _world(world) {
  for (uint32_t& bits : _layerCollides) bits = ~0u;
  _hook = world.AddHook(LoopPhase::FixedPhysics, [this] { Step(_world.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() { _world.RemoveHook(_hook); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers must be between 0 and 31");
    return;
  }
  auto set = [ignore](uint32_t& bits, int layer) {
    if (ignore) bits &= ~(1u << layer);
    else bits |= 1u << layer;
  };
  set(_layerCollides[layer1], layer2);
  set(_layerCollides[layer2], layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (_layerCollides[layer1] >> layer2 & 1u) == 0;
}

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
  if (!a || !b) {
    Debug::LogError("Physics.IgnoreCollision needs two colliders");
    return;
  }
  std::pair<uint64_t, uint64_t> key = std::minmax(HandleKey(*a), HandleKey(*b));
  if (ignore) _ignoredPairs.insert(key);
  else _ignoredPairs.erase(key);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
  if (!a || !b) return false;
  return _ignoredPairs.count(std::minmax(HandleKey(*a), HandleKey(*b))) != 0;
}

// ---- registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (c._entry >= 0) return;
  int id;
  if (!_free.empty()) {
    id = _free.back();
    _free.pop_back();
  } else {
    id = static_cast<int>(_entries.size());
    _entries.emplace_back();
  }
  if (c._serial == 0) c._serial = _nextSerial++;
  Entry& e = At(id);
  e = Entry{};
  e.collider = Ref<Collider>(&c);
  e.serial = c._serial;
  e.handle = HandleKey(c);
  e.objectSlot = c.gameObject()->HandleSlot();
  e.controller = dynamic_cast<CharacterController*>(&c) != nullptr;
  e.live = true;
  c._entry = id;
  ResolveBody(e, c);
  Rebuild(id, c);
  auto at = std::upper_bound(_order.begin(), _order.end(), e.serial,
                             [this](uint64_t serial, int other) { return serial < At(other).serial; });
  _order.insert(at, id);
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c._entry < 0) return;
  int id = c._entry;
  Unbin(id);
  _order.erase(std::find(_order.begin(), _order.end(), id));
  Entry& e = At(id);
  e.live = false;
  e.collider.Reset();
  e.body.Reset();
  _free.push_back(id);
  c._entry = -1;
  EndPairsOf(c);
}

void PhysicsWorld::Forget(const Collider& c) {
  const uint64_t key = HandleKey(c);
  for (auto it = _ignoredPairs.begin(); it != _ignoredPairs.end();) {
    if (it->first == key || it->second == key) it = _ignoredPairs.erase(it);
    else ++it;
  }
}

void PhysicsWorld::HierarchyChanged(Collider& c) {
  if (c._entry >= 0) ResolveBody(At(c._entry), c);
}

void PhysicsWorld::Register(Rigidbody& body) {
  Ref<Rigidbody> ref(&body);
  if (std::find(_bodies.begin(), _bodies.end(), ref) == _bodies.end()) _bodies.push_back(ref);
  _bodiesDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  Ref<Rigidbody> ref(&body);
  std::erase(_bodies, ref);
  _bodiesDirty = true;
}

void PhysicsWorld::Register(SpringJoint& joint) {
  Ref<SpringJoint> ref(&joint);
  if (std::find(_joints.begin(), _joints.end(), ref) == _joints.end()) _joints.push_back(ref);
}

void PhysicsWorld::Unregister(SpringJoint& joint) { std::erase(_joints, Ref<SpringJoint>(&joint)); }

void PhysicsWorld::ResolveBody(Entry& e, Collider& c) {
  Rigidbody* body = c.GetComponentInParent<Rigidbody>();
  if (body && !body->_registered) body = nullptr;  // not awake yet, or being destroyed
  e.body = Ref<Rigidbody>(body);
  e.bodySlot = body ? body->HandleSlot() : 0;
}

void PhysicsWorld::ResolveAllBodies() {
  _bodiesDirty = false;
  for (int id : _order)
    if (Collider* c = At(id).collider.Get()) ResolveBody(At(id), *c);
}

// ---- transforms and the grid --------------------------------------------------------------------

void PhysicsWorld::AutoSync() {
  if (_bodiesDirty) ResolveAllBodies();
  if (_autoSync) SyncTransforms();
}

void PhysicsWorld::SyncTransforms() {
  for (int id : _order) Refresh(id);
}

bool PhysicsWorld::Refresh(int id) {
  Entry& e = At(id);
  Collider* c = e.collider.Get();
  if (!c) return false;
  const Matrix4x4& pose = c->transform()->localToWorldMatrix();
  // Bitwise on purpose: any change at all rebuilds.
  if (c->gameObject()->layer() == e.layer && c->_shapeVersion == e.shapeVersion &&
      std::memcmp(pose.m, e.pose.m, sizeof pose.m) == 0)
    return false;
  Rebuild(id, *c);
  return true;
}

void PhysicsWorld::Rebuild(int id, Collider& c) {
  Entry& e = At(id);
  e.shape = c.WorldShape();
  e.bounds = physics::ShapeBounds(e.shape);
  e.pose = c.transform()->localToWorldMatrix();
  e.layer = c.gameObject()->layer();
  e.trigger = c._isTrigger;
  e.shapeVersion = c._shapeVersion;
  Bin(id);
}

void PhysicsWorld::Bin(int id) {
  Entry& e = At(id);
  Vector3 lo = e.bounds.min(), hi = e.bounds.max();
  int x0 = CellOf(lo.x), z0 = CellOf(lo.z), x1 = CellOf(hi.x), z1 = CellOf(hi.z);
  bool oversized = static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerEntry || !GridCovers(x0, z0, x1, z1);
  bool binned = e.oversized || e.x1 >= e.x0;
  if (binned && oversized == e.oversized && (oversized || (x0 == e.x0 && z0 == e.z0 && x1 == e.x1 && z1 == e.z1)))
    return;
  Unbin(id);
  Entry& f = At(id);
  f.oversized = oversized;
  if (oversized) {
    _oversized.push_back(id);
    return;
  }
  f.x0 = x0;
  f.z0 = z0;
  f.x1 = x1;
  f.z1 = z1;
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) Cell(x, z).push_back(id);
}

bool PhysicsWorld::GridCovers(int x0, int z0, int x1, int z1) {
  if (_gridMaxX >= _gridMinX && x0 >= _gridMinX && x1 <= _gridMaxX && z0 >= _gridMinZ && z1 <= _gridMaxZ) return true;
  // Grow to take the cells in, with a margin so a wandering collider does not regrow it every step.
  int nx0 = x0 - kGridMargin, nz0 = z0 - kGridMargin, nx1 = x1 + kGridMargin, nz1 = z1 + kGridMargin;
  if (_gridMaxX >= _gridMinX) {
    nx0 = std::min(nx0, _gridMinX);
    nz0 = std::min(nz0, _gridMinZ);
    nx1 = std::max(nx1, _gridMaxX);
    nz1 = std::max(nz1, _gridMaxZ);
  }
  const int64_t width = static_cast<int64_t>(nx1) - nx0 + 1, depth = static_cast<int64_t>(nz1) - nz0 + 1;
  if (width * depth > kMaxGridCells) return false;
  std::vector<std::vector<int>> grown(static_cast<size_t>(width * depth));
  for (int z = _gridMinZ; z <= _gridMaxZ; ++z)
    for (int x = _gridMinX; x <= _gridMaxX; ++x)
      grown[static_cast<size_t>((z - nz0) * width + (x - nx0))] = std::move(Cell(x, z));
  _grid.swap(grown);
  _gridMinX = nx0;
  _gridMinZ = nz0;
  _gridMaxX = nx1;
  _gridMaxZ = nz1;
  return true;
}

void PhysicsWorld::Unbin(int id) {
  Entry& e = At(id);
  if (e.oversized) {
    std::erase(_oversized, id);
    e.oversized = false;
  }
  for (int z = e.z0; z <= e.z1; ++z) {
    for (int x = e.x0; x <= e.x1; ++x) {
      std::vector<int>& ids = Cell(x, z);
      auto found = std::find(ids.begin(), ids.end(), id);
      if (found != ids.end()) {
        *found = ids.back();
        ids.pop_back();
      }
    }
  }
  e.x0 = e.z0 = 0;
  e.x1 = e.z1 = -1;
}

template <class F>
void PhysicsWorld::ForCandidates(const Bounds& region, F&& f) {
  if (++_stamp == 0) {
    for (Entry& e : _entries) e.stamp = 0;
    _stamp = 1;
  }
  Vector3 lo = region.min(), hi = region.max();
  int x0 = std::max(CellOf(lo.x), _gridMinX), z0 = std::max(CellOf(lo.z), _gridMinZ);
  int x1 = std::min(CellOf(hi.x), _gridMaxX), z1 = std::min(CellOf(hi.z), _gridMaxZ);
  if (x1 >= x0 && z1 >= z0) {
    if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerQuery) {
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

void PhysicsWorld::SortBySerial(std::vector<int>& ids) const {
  std::sort(ids.begin(), ids.end(), [this](int a, int b) { return At(a).serial < At(b).serial; });
}

bool PhysicsWorld::Accepts(const Entry& e, int layerMask, QueryTriggerInteraction qti) const {
  if (!LayerMask(layerMask).Contains(e.layer)) return false;
  if (e.trigger) {
    if (qti == QueryTriggerInteraction::Ignore) return false;
    if (qti == QueryTriggerInteraction::UseGlobal && !_queriesHitTriggers) return false;
  }
  return true;
}

bool PhysicsWorld::Interacts(const Entry& a, const Entry& b) const {
  if (a.objectSlot == b.objectSlot) return false;
  if (a.bodySlot != 0 && a.bodySlot == b.bodySlot) return false;
  if ((_layerCollides[a.layer] >> b.layer & 1u) == 0) return false;
  if (!_ignoredPairs.empty() && _ignoredPairs.count(std::minmax(a.handle, b.handle)) != 0) return false;
  return true;
}

bool PhysicsWorld::IsDynamicBodyEntry(const Entry& e) const {
  if (e.bodySlot == 0) return false;
  Rigidbody* body = e.body.Get();
  return body && !body->isKinematic();
}

// ---- overlap queries ----------------------------------------------------------------------------

template <class Test>
void PhysicsWorld::CollectOverlaps(const Bounds& region, int layerMask, QueryTriggerInteraction qti, Test&& test,
                                   std::vector<int>& out) {
  CheckQti(qti);
  AutoSync();
  const Bounds grown = Grown(region, physics::kTouchEpsilon);
  ForCandidates(grown, [&](int id) {
    const Entry& e = At(id);
    if (!Accepts(e, layerMask, qti) || !grown.Intersects(e.bounds)) return;
    if (test(e.shape)) out.push_back(id);
  });
  SortBySerial(out);
}

const std::vector<int>* PhysicsWorld::SphereOverlaps(const Vector3& center, float radius, int layerMask,
                                                    QueryTriggerInteraction qti) {
  if (BadQuery("OverlapSphere", !(radius >= 0) || !FiniteVector(center), "needs a finite centre and a radius >= 0"))
    return nullptr;
  _scratchIds.clear();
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
    if (!RayHitsBounds(Grown(e.bounds, inflate + physics::kTouchEpsilon), origin, dir, maxDistance)) return;
    physics::RayHit hit;
    if (!physics::RayShape(e.shape, origin, dir, maxDistance, inflate, hit)) return;
    out.push_back({hit.t, e.serial, id, hit.normal});
  };
  auto nearest = [&]() {
    float best = kInf;
    for (const RayRecord& r : out) best = std::fmin(best, r.distance);
    return best;
  };

  // A ray walks the cells it crosses, stopping early for the nearest hit once no later cell can hold
  // a nearer one. A sphere cast takes the cells under its swept bounds, or every collider when long.
  if (inflate > 0) {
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
    if (++_stamp == 0) {
      for (Entry& e : _entries) e.stamp = 0;
      _stamp = 1;
    }
    for (int id : _oversized) {
      At(id).stamp = _stamp;
      test(id);
    }
    if (_gridMaxX >= _gridMinX) {
      // Clip the ray to the grid.
      const float cell = kCellSize;
      float gx0 = static_cast<float>(_gridMinX) * cell, gx1 = static_cast<float>(_gridMaxX + 1) * cell;
      float gz0 = static_cast<float>(_gridMinZ) * cell, gz1 = static_cast<float>(_gridMaxZ + 1) * cell;
      float t0 = 0, t1 = maxDistance;
      bool inside = true;
      const float o2[2] = {origin.x, origin.z}, d2[2] = {dir.x, dir.z}, lo2[2] = {gx0, gz0}, hi2[2] = {gx1, gz1};
      for (int i = 0; i < 2 && inside; ++i) {
        if (d2[i] == 0.0f) {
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
        int cx = std::clamp(CellOf(start.x), _gridMinX, _gridMaxX);
        int cz = std::clamp(CellOf(start.z), _gridMinZ, _gridMaxZ);
        int stepX = dir.x > 0 ? 1 : -1, stepZ = dir.z > 0 ? 1 : -1;
        float tMaxX = kInf, tMaxZ = kInf, tDeltaX = kInf, tDeltaZ = kInf;
        if (dir.x != 0) {
          float boundary = static_cast<float>(cx + (stepX > 0 ? 1 : 0)) * cell;
          tMaxX = t0 + (boundary - start.x) / dir.x;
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
  std::sort(out.begin(), out.end(), [](const RayRecord& a, const RayRecord& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.serial < b.serial;
  });
}

RaycastHit PhysicsWorld::MakeHit(const RayRecord& r, const Vector3& origin, const Vector3& dir, float inflate) const {
  RaycastHit hit;
  hit.distance = r.distance;
  hit.normal = r.normal;
  hit.point = origin + dir * r.distance - r.normal * inflate;
  hit.collider = At(r.id).collider;
  return hit;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction qti) {
  CheckQti(qti);
  if (BadQuery("Raycast", !FiniteVector(origin) || !FiniteVector(direction) || std::isnan(maxDistance),
               "needs a finite origin and direction"))
    return false;
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || maxDistance < 0) return false;
  std::vector<RayRecord>& records = _scratchRays;
  records.clear();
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
  CastAll(origin, dir, maxDistance, 0, layerMask, qti, false, records);
  hits.reserve(records.size());
  for (const RayRecord& r : records) hits.push_back(MakeHit(r, origin, dir, 0));
  return hits;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  std::vector<RaycastHit> all = RaycastAll(origin, direction, maxDistance, layerMask, qti);
  size_t n = std::min(all.size(), results.size());
  std::copy_n(all.begin(), n, results.begin());
  return static_cast<int>(n);
}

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

// ---- the fixed step -----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0)) return;
  for (const Ref<Rigidbody>& ref : _bodies) {
    Rigidbody* body = ref.Get();
    if (!body || !body->_hasMoveTarget) continue;
    body->_hasMoveTarget = false;
    if (body->gameObject()->activeInHierarchy()) body->transform()->SetPosition(body->_moveTarget);
  }
  if (_bodiesDirty) ResolveAllBodies();
  SyncTransforms();

  StepJoints(dt);

  std::unordered_set<uint64_t> touchingNow;
  std::vector<Ref<Rigidbody>> bodies = _bodies;
  for (const Ref<Rigidbody>& ref : bodies) {
    Rigidbody* body = ref.Get();
    if (!body || body->isKinematic() || !body->gameObject()->activeInHierarchy()) continue;
    StepBody(*body, dt, touchingNow);
  }
  _touching.swap(touchingNow);
  DispatchCollisions();

  SyncTransforms();
  UpdateTriggers();
}

void PhysicsWorld::StepJoints(float dt) {
  std::erase_if(_joints, [](const Ref<SpringJoint>& j) { return !j; });
  for (const Ref<SpringJoint>& ref : _joints) {
    SpringJoint* joint = ref.Get();
    if (!joint || !joint->gameObject()->activeInHierarchy()) continue;
    Rigidbody* a = joint->GetComponent<Rigidbody>();
    if (!a) continue;
    Rigidbody* b = joint->connectedBody();
    if (b && !b->gameObject()->activeInHierarchy()) b = nullptr;
    const bool aMoves = !a->isKinematic();
    const bool bMoves = b && !b->isKinematic();
    if (!aMoves && !bMoves) continue;
    const float invA = aMoves ? 1.0f / a->mass() : 0.0f;
    const float invB = bMoves ? 1.0f / b->mass() : 0.0f;
    const float mEff = 1.0f / (invA + invB);
    Vector3 pa = a->transform()->TransformPoint(joint->anchor());
    Vector3 pb = b ? b->transform()->TransformPoint(joint->connectedAnchor()) : joint->connectedAnchor();
    Vector3 x = pa - pb;
    Vector3 vrel = a->velocity() - (b ? b->velocity() : Vector3::zero);
    // Backward Euler on the relative motion: stable however stiff the spring.
    const float k = joint->spring(), c = joint->damper();
    Vector3 vNext = (vrel * mEff - x * (k * dt)) / (mEff + c * dt + k * dt * dt);
    Vector3 impulse = (vNext - vrel) * mEff;
    if (aMoves) a->_velocity += impulse * invA;
    if (bMoves) b->_velocity -= impulse * invB;
  }
}

void PhysicsWorld::StepBody(Rigidbody& body, float dt, std::unordered_set<uint64_t>& touchingNow) {
  const uint32_t bodySlot = body.HandleSlot();
  std::vector<int> own;
  for (int id : _order) {
    const Entry& e = At(id);
    if (e.bodySlot == bodySlot && e.body == &body && !e.trigger) own.push_back(id);
  }

  Vector3 v = body._velocity;
  if (body._useGravity) v += _gravity * dt;
  v += body._acceleration * dt;
  body._acceleration = Vector3::zero;
  v *= Mathf::Clamp01(1.0f - body._drag * dt);
  Vector3 w = body._angularVelocity * Mathf::Clamp01(1.0f - body._angularDrag * dt);
  body.ApplyPositionConstraints(v);
  if (body.Frozen(RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (body.Frozen(RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (body.Frozen(RigidbodyConstraints::FreezeRotationZ)) w.z = 0;

  std::vector<Shape> shapes;
  shapes.reserve(own.size());
  for (int id : own) shapes.push_back(At(id).shape);
  Vector3 delta;
  auto translate = [&](const Vector3& d) {
    for (Shape& s : shapes) s.Translate(d);
    delta += d;
  };
  auto obstacle = [&](int self, int other) {
    const Entry& e = At(other);
    if (!e.live || e.trigger || IsDynamicBodyEntry(e)) return false;
    return Interacts(At(self), e);
  };
  auto otherVelocity = [&](int other) {
    Rigidbody* b = At(other).body.Get();
    return b ? b->velocity() : Vector3::zero;
  };
  auto touch = [&](int self, int other, const Vector3& point, const Vector3& normal, const Vector3& selfVelocity) {
    uint64_t key = PairKey(At(self).serial, At(other).serial);
    if (!touchingNow.insert(key).second || _touching.count(key) != 0) return;
    _pendingCollisions.push_back(
        {At(self).collider, At(other).collider, point, normal, selfVelocity, otherVelocity(other)});
  };
  auto removeInto = [&](const Vector3& n) {
    float vn = Vector3::Dot(v, n);
    if (vn < 0) v -= n * vn;
    body.ApplyPositionConstraints(v);
  };

  if (own.empty()) {
    delta = v * dt;
  } else {
    // Sweep the round colliders along the step, sliding along what they hit.
    float remaining = 1;
    for (int iter = 0; iter < 4 && remaining > 0; ++iter) {
      Vector3 motion = v * (dt * remaining);
      if (motion.sqrMagnitude() < 1e-14f) break;
      float bestT = 2;
      uint64_t bestSerial = 0;
      int bestSelf = -1, bestOther = -1;
      physics::SweepHit best;
      for (size_t k = 0; k < own.size(); ++k) {
        if (shapes[k].kind != physics::ShapeKind::Capsule) continue;
        Shape end = shapes[k];
        end.Translate(motion);
        Bounds region = Grown(Union(physics::ShapeBounds(shapes[k]), physics::ShapeBounds(end)), kContactOffset);
        ForCandidates(region, [&](int other) {
          if (!obstacle(own[k], other) || !region.Intersects(At(other).bounds)) return;
          physics::SweepHit h;
          if (!physics::SweepCapsule(shapes[k], motion, At(other).shape, kBodySkin, h)) return;
          uint64_t serial = At(other).serial;
          if (h.t < bestT || (h.t == bestT && serial < bestSerial)) {
            bestT = h.t;
            bestSerial = serial;
            best = h;
            bestSelf = own[k];
            bestOther = other;
          }
        });
      }
      if (bestOther < 0) {
        translate(motion);
        break;
      }
      translate(motion * bestT);
      touch(bestSelf, bestOther, best.point, best.normal, v);
      removeInto(best.normal);
      remaining *= 1 - bestT;
    }
    // Push out of whatever still overlaps (boxes are not swept), then note what touches.
    for (int pass = 0; pass < 4; ++pass) {
      bool pushed = false;
      for (size_t k = 0; k < own.size(); ++k) {
        Bounds region = Grown(physics::ShapeBounds(shapes[k]), kContactOffset);
        ForCandidates(region, [&](int other) {
          if (!obstacle(own[k], other) || !region.Intersects(At(other).bounds)) return;
          physics::Contact c = physics::ShapeContact(shapes[k], At(other).shape);
          if (c.gap < -physics::kTouchEpsilon) {
            translate(c.normal * -c.gap);
            touch(own[k], other, c.point, c.normal, v);
            removeInto(c.normal);
            pushed = true;
          } else if (c.gap <= kContactOffset) {
            touch(own[k], other, c.point, c.normal, v);
          }
        });
      }
      if (!pushed) break;
    }
  }
  body._velocity = v;
  body._angularVelocity = w;

  Transform* t = body.transform();
  if (delta != Vector3::zero) t->SetPosition(t->position() + delta);
  float angle = w.magnitude() * dt;
  if (angle > 0) t->SetRotation(Quaternion::AngleAxis(angle * Mathf::Rad2Deg, w) * t->rotation());
  for (int id : own) Refresh(id);
}

void PhysicsWorld::DispatchCollisions() {
  std::vector<PendingCollision> list;
  list.swap(_pendingCollisions);
  for (const PendingCollision& p : list) {
    Collider* self = p.self.Get();
    Collider* other = p.other.Get();
    if (!self || !other) continue;
    Collision toSelf;
    toSelf.collider = p.other;
    toSelf.rigidbody = Ref<Rigidbody>(other->attachedRigidbody());
    toSelf.point = p.point;
    toSelf.normal = p.normal;
    toSelf.relativeVelocity = p.otherVelocity - p.selfVelocity;
    SendCollision(self, toSelf);
    self = p.self.Get();
    other = p.other.Get();
    if (!self || !other) continue;
    Collision toOther;
    toOther.collider = p.self;
    toOther.rigidbody = Ref<Rigidbody>(self->attachedRigidbody());
    toOther.point = p.point;
    toOther.normal = -p.normal;
    toOther.relativeVelocity = p.selfVelocity - p.otherVelocity;
    SendCollision(other, toOther);
  }
}

// ---- triggers -----------------------------------------------------------------------------------

void PhysicsWorld::UpdateTriggers() {
  std::unordered_map<uint64_t, size_t> previous;
  for (size_t i = 0; i < _pairs.size(); ++i)
    if (_pairs[i].live) previous.emplace(_pairs[i].key, i);

  std::vector<TriggerPair> found;
  std::vector<int> overlapping;
  for (int id : _order) {
    const Entry& t = At(id);
    if (!t.trigger) continue;
    overlapping.clear();
    const Bounds region = Grown(t.bounds, physics::kTouchEpsilon);
    ForCandidates(region, [&](int other) {
      if (other == id) return;
      const Entry& e = At(other);
      if (e.trigger && e.serial < t.serial) return;  // that trigger found this pair already
      if (!Interacts(t, e) || !region.Intersects(e.bounds)) return;
      if (physics::Overlaps(t.shape, e.shape)) overlapping.push_back(other);
    });
    SortBySerial(overlapping);
    for (int other : overlapping) {
      TriggerPair p;
      p.trigger = t.collider;
      p.other = At(other).collider;
      p.key = PairKey(t.serial, At(other).serial);
      auto old = previous.find(p.key);
      if (old != previous.end()) {
        p.triggerEntered = _pairs[old->second].triggerEntered;
        p.otherEntered = _pairs[old->second].otherEntered;
        previous.erase(old);
      }
      found.push_back(p);
    }
  }

  std::vector<TriggerPair> ended;
  for (const TriggerPair& p : _pairs)
    if (p.live && previous.count(p.key) != 0) ended.push_back(p);
  _pairs.swap(found);

  ++_dispatching;
  for (const TriggerPair& p : ended) {
    if (p.triggerEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.trigger.Get(), p.other.Get());
    if (p.otherEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.other.Get(), p.trigger.Get());
  }
  // No pair is added while dispatching, so indices stay valid; ended ones are marked, not erased.
  for (size_t i = 0; i < _pairs.size(); ++i) {
    if (!_pairs[i].live || !_pairs[i].trigger || !_pairs[i].other) continue;
    TriggerCall call = _pairs[i].triggerEntered ? TriggerCall::Stay : TriggerCall::Enter;
    _pairs[i].triggerEntered = true;
    SendTrigger(call, _pairs[i].trigger.Get(), _pairs[i].other.Get());
    if (!_pairs[i].live || !_pairs[i].trigger || !_pairs[i].other) continue;
    call = _pairs[i].otherEntered ? TriggerCall::Stay : TriggerCall::Enter;
    _pairs[i].otherEntered = true;
    SendTrigger(call, _pairs[i].other.Get(), _pairs[i].trigger.Get());
  }
  if (--_dispatching == 0) CompactPairs();
}

void PhysicsWorld::EndPairsOf(const Collider& c) {
  const Ref<Collider> self(const_cast<Collider*>(&c));
  std::vector<TriggerPair> ended;
  for (TriggerPair& p : _pairs) {
    if (!p.live || (p.trigger != self && p.other != self)) continue;
    p.live = false;
    ended.push_back(p);
  }
  if (ended.empty()) return;
  if (_dispatching == 0) CompactPairs();
  ++_dispatching;
  for (const TriggerPair& p : ended) {
    if (p.triggerEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.trigger.Get(), p.other.Get());
    if (p.otherEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.other.Get(), p.trigger.Get());
  }
  if (--_dispatching == 0) CompactPairs();
}

void PhysicsWorld::CompactPairs() {
  std::erase_if(_pairs, [](const TriggerPair& p) { return !p.live; });
}

template <class F>
void PhysicsWorld::ForEachReceiver(Collider* self, F&& f) {
  std::vector<Ref<Component>> receivers;
  GameObject* go = self->gameObject();
  for (const auto& c : go->components()) receivers.emplace_back(c.get());
  if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != go)
    for (const auto& c : body->gameObject()->components()) receivers.emplace_back(c.get());
  for (const Ref<Component>& r : receivers)
    if (Component* c = r.Get())
      if (!f(c)) return;
}

void PhysicsWorld::SendTrigger(TriggerCall call, Collider* self, Collider* other) {
  const Ref<Collider> otherRef(other);
  ForEachReceiver(self, [&](Component* c) {
    Collider* o = otherRef.Get();
    if (!o) return false;
    switch (call) {
      case TriggerCall::Enter: ComponentErrors::Guard(c, "OnTriggerEnter", [c, o] { c->OnTriggerEnter(o); }); break;
      case TriggerCall::Stay: ComponentErrors::Guard(c, "OnTriggerStay", [c, o] { c->OnTriggerStay(o); }); break;
      case TriggerCall::Exit: ComponentErrors::Guard(c, "OnTriggerExit", [c, o] { c->OnTriggerExit(o); }); break;
    }
    return true;
  });
}

void PhysicsWorld::SendCollision(Collider* self, const Collision& collision) {
  ForEachReceiver(self, [&](Component* c) {
    if (!collision.collider) return false;
    ComponentErrors::Guard(c, "OnCollisionEnter", [c, &collision] { c->OnCollisionEnter(collision); });
    return true;
  });
}

// ---- the character controller -------------------------------------------------------------------

CollisionFlags PhysicsWorld::MoveController(CharacterController& controller, const Vector3& motion, Vector3& moved) {
  moved = Vector3::zero;
  if (controller._entry < 0) return CollisionFlags::None;
  AutoSync();
  const int id = controller._entry;
  Refresh(id);
  const Shape start = At(id).shape;
  const float skin = std::fmax(controller.skinWidth(), 1e-4f);
  const float slopeCos = std::cos(controller.slopeLimit() * Mathf::Deg2Rad);
  const Vector3 across{motion.x, 0, motion.z};
  const bool hasAcross = across.sqrMagnitude() > 1e-14f;
  const float up = std::fmax(motion.y, 0.0f);
  const float down = std::fmax(-motion.y, 0.0f);

  const float stepOffset = controller.stepOffset();
  Shape capsule;
  CollisionFlags flags = CollisionFlags::None;
  // Returns whether the move ended on a slope too steep to walk.
  auto run = [&](float step) {
    capsule = start;
    moved = Vector3::zero;
    flags = CollisionFlags::None;
    float stepClimbed = 0;
    if (up + step > 0) {
      ControllerPass pass{skin, slopeCos, stepOffset, 0};
      flags |= SlideController(id, capsule, Vector3{0, up + step, 0}, pass, moved);
      stepClimbed = std::fmax(0.0f, moved.y - up);
    }
    if (hasAcross) {
      ControllerPass pass{skin, slopeCos, stepOffset, 1};
      flags |= SlideController(id, capsule, across, pass, moved);
    }
    ControllerPass pass{skin, slopeCos, stepOffset, 2};
    if (stepClimbed + down > 0) flags |= SlideController(id, capsule, Vector3{0, -(stepClimbed + down), 0}, pass, moved);
    return pass.landedSteep;
  };
  const float step = hasAcross ? stepOffset : 0.0f;
  // A step that ends on a slope too steep to walk would let the controller climb it: move again without it.
  if (run(step) && step > 0 && moved.y > motion.y + 1e-4f) run(0);
  Depenetrate(id, capsule, skin, moved);

  Transform* t = controller.transform();
  if (moved != Vector3::zero) t->SetPosition(t->position() + moved);
  Refresh(id);
  return flags;
}

CollisionFlags PhysicsWorld::SlideController(int id, Shape& capsule, const Vector3& motion, ControllerPass& pass,
                                             Vector3& moved) {
  const float skin = pass.skin;
  CollisionFlags flags = CollisionFlags::None;
  Vector3 remaining = motion;
  for (int iter = 0; iter < 4; ++iter) {
    if (remaining.sqrMagnitude() < 1e-14f) break;
    Shape end = capsule;
    end.Translate(remaining);
    Bounds region = Grown(Union(physics::ShapeBounds(capsule), physics::ShapeBounds(end)), skin + physics::kTouchEpsilon);
    float bestT = 2;
    uint64_t bestSerial = 0;
    int bestId = -1;
    physics::SweepHit best;
    ForCandidates(region, [&](int other) {
      if (other == id) return;
      const Entry& e = At(other);
      if (e.trigger || !Interacts(At(id), e) || !region.Intersects(e.bounds)) return;
      physics::SweepHit h;
      if (!physics::SweepCapsule(capsule, remaining, e.shape, skin, h)) return;
      if (h.t < bestT || (h.t == bestT && e.serial < bestSerial)) {
        bestT = h.t;
        bestSerial = e.serial;
        bestId = other;
        best = h;
      }
    });
    if (bestT > 1) {
      capsule.Translate(remaining);
      moved += remaining;
      break;
    }
    Vector3 done = remaining * bestT;
    capsule.Translate(done);
    moved += done;

    Vector3 n = best.normal;
    if (n.y > kFlatNormal) {
      // Walkable: a surface within the slope limit, or an edge no higher than a step above the feet.
      bool onEdge = false;
      Vector3 surface = physics::SurfaceNormal(At(bestId).shape, best.point, n, onEdge);
      float feet = std::fmin(capsule.a.y, capsule.b.y) - capsule.radius;
      bool walkable = surface.y >= pass.slopeCos || (onEdge && best.point.y - feet <= pass.stepOffset + 1e-3f);
      pass.landedSteep = !walkable;
      if (pass.pass == 1 && !walkable) {
        // Too steep to walk up: slide along it as along a wall.
        flags |= CollisionFlags::Sides;
        Vector3 flat{n.x, 0, n.z};
        if (flat.sqrMagnitude() > 1e-12f) n = flat.normalized();
      } else {
        flags |= CollisionFlags::Below;
        // Coming down on walkable ground it stands; it does not slide down the slope.
        if (pass.pass == 2 && walkable) break;
      }
    } else if (n.y < -kFlatNormal) {
      flags |= CollisionFlags::Above;
    } else {
      flags |= CollisionFlags::Sides;
    }
    Vector3 rest = remaining * (1 - bestT);
    float into = Vector3::Dot(rest, n);
    if (into < 0) rest -= n * into;
    if (Vector3::Dot(rest, motion) <= 0) break;
    remaining = rest;
  }
  return flags;
}

void PhysicsWorld::Depenetrate(int id, Shape& capsule, float skin, Vector3& moved) {
  for (int pass = 0; pass < 4; ++pass) {
    bool pushed = false;
    Bounds region = Grown(physics::ShapeBounds(capsule), skin + physics::kTouchEpsilon);
    ForCandidates(region, [&](int other) {
      if (other == id) return;
      const Entry& e = At(other);
      if (e.trigger || !Interacts(At(id), e) || !region.Intersects(e.bounds)) return;
      physics::Contact c = physics::ShapeContact(capsule, e.shape);
      float gap = c.gap - skin;
      if (gap < -1e-4f) {
        capsule.Translate(c.normal * -gap);
        moved += c.normal * -gap;
        pushed = true;
      }
    });
    if (!pushed) break;
  }
}

}  // namespace engine
