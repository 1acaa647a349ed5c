#pragma once
// PhysicsWorld: the per-world collision layer behind the Physics facade. Deterministic: no threads,
// no wall clock, every loop in a fixed order.
//
// Broad phase: a uniform grid of 4 m square cells over x and z (height is not split; the level is
// flat), grown as colliders need, up to 2 km square. A collider whose bounds span more than 64 cells,
// or lie outside that, sits in a short list every query visits.
//
// Transforms: each fixed step first brings every collider up to date with its transform. With
// autoSyncTransforms (the default) every query does the same first, so a collider moved by its
// transform is seen by the next query; with it off, queries see the colliders as of the last fixed
// step, SyncTransforms() or CharacterController.Move (which updates its own collider at once).
// Shape setters (radius, size, ...) and layer changes are picked up the same way. The check costs
// about 10 ns a collider per query (bench/PhysicsBench.cpp), so a scene with many queries a frame
// may switch it off and call SyncTransforms() once the frame's moves are done.
//
// Query results:
//   overlaps    in registration order (the order colliders were first enabled)
//   rays        by distance, ties in registration order; RaycastAll returns them all so sorted,
//               RaycastNonAlloc the nearest that fit the buffer
//   a ray or sphere cast that starts inside a collider does not hit that collider
//   touching counts as overlapping (a point on a box face is inside the box)
// Non-allocating forms write at most buffer.size() results and return the number written.
// Queries filter by layer mask and trigger interaction only; the layer collision matrix and
// ignored pairs act on triggers, contacts and the character controller.
//
// One fixed step (LoopPhase::FixedPhysics, after every FixedUpdate):
//   1. MovePosition targets are applied (the body is placed there); colliders are synced to their
//      transforms
//   2. spring joints act on their bodies (integrated implicitly, so stiff springs stay stable)
//   3. each dynamic body, in registration order: forces, gravity, drag, constraints; then it moves,
//      its sphere and capsule colliders swept (so fast projectiles cannot pass through a wall),
//      pushed out of anything it still overlaps, the velocity into each contact removed (no
//      bounce, no friction, no stacking solver: dynamic bodies do not collide with one another)
//   4. OnCollisionEnter for each body-collider pair that touches this step and did not the step
//      before, to both sides
//   5. triggers: OnTriggerExit for pairs that ended, then OnTriggerEnter for new pairs and
//      OnTriggerStay for continuing ones, in the order the pairs are found (triggers in
//      registration order, the colliders each overlaps in registration order)
// A trigger pair is a trigger and any other active, enabled collider (another trigger, a static
// collider or the character controller included) whose solids touch, unless both are on one object
// or one body, their layers are set to ignore each other, or the pair is ignored. Callbacks go to
// every component of both objects, and to the body's object when a collider belongs to a body on
// another object; the trigger side first.
//
// Disabling, deactivating or destroying a collider that is inside a trigger sends OnTriggerExit at
// once, from the collider's OnDisable, while both sides still exist. A pair whose collider is
// disabled before its enter was delivered gets nothing. No callback is ever handed a collider that
// has been destroyed: every hand-off checks the handle first. Tearing down the world or unloading a
// scene destroys colliders too, so those exits are sent as well.
//
// Sources by role: PhysicsWorld.cpp (settings, registration), PhysicsBroadPhase.cpp (transforms
// and the grid; PhysicsWorldGrid.h holds what the others share of it), PhysicsQueries.cpp
// (overlaps and casts), PhysicsStep.cpp (the fixed step, collisions, triggers) and
// PhysicsController.cpp (the character controller).
#include <cstdint>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Fwd.h"
#include "Engine/Physics/Geometry.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class PhysicsWorld : public WorldService {
 public:
  static constexpr float kCellSize = 4.0f;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // ---- settings
  const Vector3& gravity() const { return _gravity; }
  void SetGravity(const Vector3& g) { _gravity = g; }
  bool queriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool value) { _queriesHitTriggers = value; }
  bool autoSyncTransforms() const { return _autoSync; }
  void SetAutoSyncTransforms(bool value) { _autoSync = value; }
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  void IgnoreCollision(const Collider* a, const Collider* b, bool ignore);
  bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

  // ---- queries
  void SyncTransforms();
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction qti);
  int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                            QueryTriggerInteraction qti);
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                    int layerMask, QueryTriggerInteraction qti);
  int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                         const Quaternion& orientation, int layerMask, QueryTriggerInteraction qti);
  bool CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction qti);
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction qti);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     int layerMask, QueryTriggerInteraction qti);
  int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                      float maxDistance, int layerMask, QueryTriggerInteraction qti);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit, float maxDistance,
                  int layerMask, QueryTriggerInteraction qti);

  // ---- simulation
  void Step(float dt);

  // ---- for the components
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Forget(const Collider& c);  // destroyed: drop its ignored pairs
  void HierarchyChanged(Collider& c);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(SpringJoint& joint);
  void Unregister(SpringJoint& joint);
  // Moves the controller's transform; moved is the displacement it actually made.
  CollisionFlags MoveController(CharacterController& controller, const Vector3& motion, Vector3& moved);

  int colliderCount() const { return static_cast<int>(_order.size()); }

 private:
  struct Entry {
    Ref<Collider> collider;
    uint64_t serial = 0;
    uint64_t handle = 0;      // the collider's (slot, generation), for ignored pairs
    uint32_t objectSlot = 0;  // its GameObject, for same-object checks
    physics::Shape shape;
    Bounds bounds;
    Matrix4x4 pose;  // the transform the shape was built from
    uint32_t shapeVersion = 0;
    uint64_t builtInPass = 0;  // trigger passes begun when the shape was last built
    int layer = 0;
    bool trigger = false;
    bool live = false;
    bool controller = false;
    Ref<Rigidbody> body;
    uint32_t bodySlot = 0;
    // grid cells covered, inclusive; oversized entries are in _oversized instead
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool oversized = false;
    uint32_t stamp = 0;
  };
  struct TriggerPair {
    Ref<Collider> trigger;
    Ref<Collider> other;
    uint64_t key = 0;    // both serials, the lower first
    uint64_t order = 0;  // the trigger's serial, then the other's: the order pairs are found in
    bool triggerEntered = false;  // each side's enter delivered
    bool otherEntered = false;
    bool live = true;
  };
  struct PendingCollision {
    Ref<Collider> self;
    Ref<Collider> other;
    Vector3 point;
    Vector3 normal;  // from other towards self
    Vector3 selfVelocity;
    Vector3 otherVelocity;
  };
  struct RayRecord {
    float distance;
    uint64_t serial;
    int id;
    Vector3 normal;
  };

  Entry& At(int id) { return _entries[static_cast<size_t>(id)]; }
  const Entry& At(int id) const { return _entries[static_cast<size_t>(id)]; }
  void AutoSync();
  void SyncIfChanged();
  bool Refresh(int id);
  void Rebuild(int id, Collider& c);
  void Bin(int id);
  void Unbin(int id);
  // Grows the grid to hold the cells when it may; false when they would make it too large.
  bool GridCovers(int x0, int z0, int x1, int z1);
  size_t CellIndex(int x, int z) const {
    return static_cast<size_t>((z - _gridMinZ) * (_gridMaxX - _gridMinX + 1) + (x - _gridMinX));
  }
  std::vector<int>& Cell(int x, int z) {
    return _grid[CellIndex(x, z)];
  }
  void ResolveBody(Entry& e, Collider& c);
  void ResolveAllBodies();
  bool Accepts(const Entry& e, int layerMask, QueryTriggerInteraction qti) const;
  bool Interacts(const Entry& a, const Entry& b) const;
  bool IsDynamicBodyEntry(const Entry& e) const;
  template <class F> void ForCandidates(const Bounds& region, F&& f);
  // The grid cells a region covers, clamped to the grid (empty when x1 < x0 or z1 < z0).
  void CellRange(const Bounds& region, int& x0, int& z0, int& x1, int& z1) const;
  void SortBySerial(std::vector<int>& ids) const;
  template <class Test> void CollectOverlaps(const Bounds& region, int layerMask, QueryTriggerInteraction qti,
                                             Test&& test, std::vector<int>& out);
  // Queries call no user code, so they share these buffers.
  const std::vector<int>* SphereOverlaps(const Vector3& center, float radius, int layerMask,
                                         QueryTriggerInteraction qti);
  const std::vector<int>* BoxOverlaps(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                      int layerMask, QueryTriggerInteraction qti);
  std::vector<Collider*> Colliders(const std::vector<int>* ids) const;
  int Fill(const std::vector<int>* ids, std::span<Collider*> results) const;
  void CastAll(const Vector3& origin, const Vector3& direction, float maxDistance, float inflate, int layerMask,
               QueryTriggerInteraction qti, bool nearestOnly, std::vector<RayRecord>& out);
  RaycastHit MakeHit(const RayRecord& r, const Vector3& origin, const Vector3& dir, float inflate) const;

  // simulation
  using BodyCollider = std::pair<uint32_t, int>;  // (body slot, entry id)
  void StepBody(Rigidbody& body, std::span<const BodyCollider> candidates, float dt,
                std::unordered_set<uint64_t>& touchingNow);
  void StepJoints(float dt);
  void UpdateTriggers();
  void DispatchCollisions();
  void EndPairsOf(const Collider& c);
  void CompactPairs();
  enum class TriggerCall { Enter, Stay, Exit };
  void SendTrigger(TriggerCall call, Collider* self, Collider* other);
  void SendCollision(Collider* self, const Collision& collision);
  template <class F> void ForEachReceiver(Collider* self, uint8_t callback, F&& f);
  struct ControllerPass {
    float skin;
    float slopeCos;
    float stepOffset;
    int pass;               // 0 up, 1 across, 2 down
    bool landedSteep = false;  // the last hit from below was a slope too steep to walk
  };
  CollisionFlags SlideController(int id, physics::Shape& capsule, const Vector3& motion, ControllerPass& pass,
                                 Vector3& moved);
  void Depenetrate(int id, physics::Shape& capsule, float skin, Vector3& moved);

  static uint64_t PairKey(uint64_t a, uint64_t b) { return a < b ? (a << 32 | b) : (b << 32 | a); }

  World& _world;
  int _hook = 0;
  Vector3 _gravity{0, -9.81f, 0};
  bool _queriesHitTriggers = true;
  bool _autoSync = true;
  // The transform change count when every collider was last brought up to date.
  const uint64_t* _changeCount = nullptr;
  uint64_t _syncedAt = 0;
  bool _synced = false;
  uint32_t _layerCollides[32];
  std::set<std::pair<uint64_t, uint64_t>> _ignoredPairs;

  std::vector<Entry> _entries;
  std::vector<int> _free;
  std::vector<int> _order;  // live entry ids by serial
  uint64_t _nextSerial = 1;
  bool _bodiesDirty = false;
  uint32_t _stamp = 0;

  // Cells (x, z) for x in _gridMinX.._gridMaxX and z likewise, row by row of z.
  std::vector<std::vector<int>> _grid;
  // For each cell, the trigger pass during which an entry last came, went or changed there (the
  // pass count at the time); likewise for the oversized entries, for anything at all, and for the
  // rules of which pairs interact. A trigger whose surroundings are all older than the last pass
  // has the pairs it had then.
  std::vector<uint64_t> _cellChanged;
  uint64_t _oversizedChanged = 0;
  uint64_t _anyChanged = 0;
  uint64_t _rulesChanged = 0;
  void NoteChanged(const Entry& e);
  bool SurroundingsUnchanged(const Entry& t, uint64_t pass) const;
  int _gridMinX = 0, _gridMinZ = 0, _gridMaxX = -1, _gridMaxZ = -1;
  std::vector<int> _oversized;

  std::vector<Ref<Rigidbody>> _bodies;
  std::vector<BodyCollider> _bodyColliders;  // the fixed step's, sorted by body slot
  std::vector<Ref<SpringJoint>> _joints;

  std::vector<TriggerPair> _pairs;
  // UpdateTriggers' room, kept between steps so that a step allocates nothing.
  std::vector<std::pair<uint64_t, size_t>> _previousPairs;
  std::vector<TriggerPair> _foundPairs;
  uint64_t _triggerPasses = 0;
  uint64_t _triggerFlips = 0;  // colliders that became or stopped being triggers
  uint64_t _triggerFlipsSeen = 0;
  std::vector<char> _continuedPairs;
  std::vector<std::pair<uint64_t, int>> _candidates;
  int _dispatching = 0;

  std::vector<int> _scratchIds;
  std::vector<RayRecord> _scratchRays;

  std::unordered_set<uint64_t> _touching;
  std::vector<PendingCollision> _pendingCollisions;
};

}  // namespace engine
