/*
 * Keeps a cached world shape, bounds, pose and layer for each collider entry, and files entries by
 * their x/z bounds in a uniform grid, or in a separate list when they span too many cells or the
 * grid cannot grow to hold them. A sync refreshes the entries, and one whose pose, layer or shape
 * version differs is rebuilt and filed again. Changes are stamped with the trigger pass number on
 * the cells they touch, which lets UpdateTriggers reuse last pass's pairs where nothing moved. The
 * filters shared by queries, steps and controller moves are here too.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <cstring>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/PhysicsWorldGrid.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

namespace {

using namespace physics::grid;
using physics::Shape;

}  // namespace

// ---- transforms and the grid --------------------------------------------------------------------

void PhysicsWorld::AutoSync() {
  // Bodies are resolved even with auto sync off, because Interacts depends on which body each
  // entry belongs to.
  if (_bodiesDirty) ResolveAllBodies();
  if (_autoSync) SyncIfChanged();
}

void PhysicsWorld::SyncIfChanged() {
  // With no change since the last sync, this costs one counter comparison instead of a walk over
  // all entries.
  if (!_synced || *_changeCount != _syncedAt) SyncTransforms();
}

void PhysicsWorld::SyncTransforms() {
  for (int id : _order) Refresh(id);
  _syncedAt = *_changeCount;
  _synced = true;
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
  // Must be compared before the next line overwrites the old value. UpdateTriggers reads the count
  // to learn that a pair's two sides may have swapped roles.
  if (e.trigger != c._isTrigger) ++_triggerFlips;
  e.trigger = c._isTrigger;
  e.shapeVersion = c._shapeVersion;
  e.builtInPass = _triggerPasses;
  // Bin stamps the cells being left, through Unbin, and NoteChanged then stamps the cells now
  // occupied. The second call is also what records a change that stays within the same cells,
  // where Bin returns early.
  Bin(id);
  NoteChanged(At(id));
}

void PhysicsWorld::NoteChanged(const Entry& e) {
  _anyChanged = _triggerPasses;
  if (e.oversized) {
    _oversizedChanged = _triggerPasses;
    return;
  }
  for (int z = e.z0; z <= e.z1; ++z)
    for (int x = e.x0; x <= e.x1; ++x) _cellChanged[CellIndex(x, z)] = _triggerPasses;
}

bool PhysicsWorld::SurroundingsUnchanged(const Entry& t, uint64_t pass) const {
  // Changes stamped before the last pass began were seen by it.
  auto old = [pass](uint64_t stamp) { return stamp + 1 < pass; };
  // Example for pass 8: a change made after pass 7 began carries stamp 7, and 7 + 1 < 8 fails, so
  // it counts as new. Stamp 6 was set before pass 7 began and is old.
  if (!old(t.builtInPass) || !old(_rulesChanged) || !old(_oversizedChanged)) return false;
  int x0, z0, x1, z1;
  CellRange(Grown(t.bounds, physics::kTouchEpsilon), x0, z0, x1, z1);
  if (x1 < x0 || z1 < z0) return true;
  // A region the candidate walk scans as a whole list depends on everything.
  if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerQuery) return old(_anyChanged);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x)
      if (!old(_cellChanged[CellIndex(x, z)])) return false;
  return true;
}

void PhysicsWorld::Bin(int id) {
  Entry& e = At(id);
  Vector3 lo = e.bounds.min(), hi = e.bounds.max();
  int x0 = CellOf(lo.x), z0 = CellOf(lo.z), x1 = CellOf(hi.x), z1 = CellOf(hi.z);
  // GridCovers may enlarge the grid, so it runs only once the entry is known to be small enough.
  // If the grid cannot grow that far, the entry goes to the oversized list instead.
  bool oversized = static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerEntry || !GridCovers(x0, z0, x1, z1);
  // An unfiled entry has the empty range 0..-1, which tells it apart from one that really sits in
  // cell (0, 0).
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
  // Checked before anything is altered, so a refusal leaves the grid as it was.
  if (width * depth > kMaxGridCells) return false;
  std::vector<std::vector<int>> grown(static_cast<size_t>(width * depth));
  // Lists move to their row-major place in the new layout. With nx0 = -2, nz0 = -1 and width 5,
  // cell (1, 0) lands at 1 * 5 + 3 = 8.
  for (int z = _gridMinZ; z <= _gridMaxZ; ++z)
    for (int x = _gridMinX; x <= _gridMaxX; ++x)
      grown[static_cast<size_t>((z - nz0) * width + (x - nx0))] = std::move(Cell(x, z));
  _grid.swap(grown);
  _cellChanged.assign(_grid.size(), _triggerPasses);  // every cell counts as changed
  _gridMinX = nx0;
  _gridMinZ = nz0;
  _gridMaxX = nx1;
  _gridMaxZ = nz1;
  return true;
}

// The old cells are stamped first, while the entry still knows its range. For an oversized entry
// that range is empty, so the cell loop below does nothing.
void PhysicsWorld::Unbin(int id) {
  Entry& e = At(id);
  NoteChanged(e);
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
        // Filling the gap with the last id avoids shifting the list but scrambles its order, so
        // results are sorted by serial or distance afterwards.
        ids.pop_back();
      }
    }
  }
  e.x0 = e.z0 = 0;
  e.x1 = e.z1 = -1;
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

// Symmetric only as long as the layer table is: just a's row is read, so layers 3 and 5 are
// decided by bit 5 of row 3 when a is on layer 3.
bool PhysicsWorld::Interacts(const Entry& a, const Entry& b) const {
  if (a.objectSlot == b.objectSlot) return false;
  // Slot 0 means no body; without that test, all bodiless colliders would count as parts of one
  // body and ignore each other.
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

}  // namespace engine
