#include "Engine/Navigation/Crowd.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine::navigation {

namespace {

constexpr int kMaxPath = 256;           // polygons in a corridor
constexpr int kQueryNodes = 512;        // the crowd's own searches are short
constexpr int kPathQueueNodes = 4096;   // the queued full searches
constexpr int kQuickIterations = 20;    // a new request first searches this far at once
constexpr int kQuickPath = 32;
constexpr int kQueuedPerStep = 8;       // requests handed to the queue in one step
constexpr int kIterationsPerStep = 100; // the queue's search budget per step
constexpr float kTopologyInterval = 0.5f;
constexpr float kReplanDelay = 1.0f;    // a partial path near its end is planned again this often
constexpr int kNearEnd = 10;            // polygons left that count as near the end
constexpr int kPushPasses = 4;
constexpr float kPushShare = 0.7f;      // of the overlap resolved per pass, shared by the two agents
constexpr float kStill = 1e-4f;         // slower than this is standing

bool HasTarget(const CrowdAgent& ag) {
  return ag.targetState != DT_CROWDAGENT_TARGET_NONE && ag.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

float FlatDistanceSqr(const float* a, const float* b) {
  const float dx = b[0] - a[0], dz = b[2] - a[2];
  return dx * dx + dz * dz;
}

uint64_t CellKey(int x, int z) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

// Puts `value` into the first `count` of `items`, kept in order and at most `max` long: before the
// first item it goes ahead of (so after the ones it ties with); past the end it is dropped.
template <class T, class GoesAhead>
void InsertRanked(T* items, int& count, int max, const T& value, GoesAhead goesAhead) {
  int at = count;
  while (at > 0 && goesAhead(value, items[at - 1])) --at;
  if (at >= max) return;
  for (int k = std::min(count, max - 1); k > at; --k) items[k] = items[k - 1];
  items[at] = value;
  count = std::min(count + 1, max);
}

size_t HashCell(uint64_t key, size_t mask) {
  key ^= key >> 29;
  key *= 0xbf58476d1ce4e5b9ull;
  key ^= key >> 32;
  return static_cast<size_t>(key) & mask;
}

}  // namespace

int CorridorCorners(const dtPathCorridor& corridor, const dtNavMeshQuery& query, float* verts, unsigned char* flags,
                    dtPolyRef* polys, int max, int* dropped) {
  int n = 0;
  query.findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), verts,
                         flags, polys, &n, max);
  // The path starts where the agent stands, and a corner it has all but reached is passed.
  constexpr float kReachedSqr = 0.01f * 0.01f;
  int skip = 0;
  while (skip < n && !(flags[skip] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
         FlatDistanceSqr(&verts[skip * 3], corridor.getPos()) <= kReachedSqr)
    ++skip;
  if (skip > 0 && skip < n) {
    std::memmove(verts, verts + skip * 3, sizeof(float) * 3 * static_cast<size_t>(n - skip));
    std::memmove(flags, flags + skip, static_cast<size_t>(n - skip));
    std::memmove(polys, polys + skip, sizeof(dtPolyRef) * static_cast<size_t>(n - skip));
  }
  if (dropped) *dropped = skip;
  return n - skip;
}

// What the crowd keeps beside each agent record: a count of the corridor's changes, and the count at
// which the agent's corners were last handed in.
struct Crowd::Slot {
  uint64_t version = 1;
  uint64_t cornersAt = 0;
};

Crowd::Crowd() = default;

Crowd::~Crowd() {
  if (_query) dtFreeNavMeshQuery(_query);
}

bool Crowd::Init(int capacity, float maxAgentRadius, dtNavMesh* mesh) {
  _capacity = capacity;
  _placement[0] = maxAgentRadius * 2.0f;
  _placement[1] = maxAgentRadius * 1.5f;
  _placement[2] = maxAgentRadius * 2.0f;
  _agents.reset(new (std::nothrow) CrowdAgent[static_cast<size_t>(capacity)]);
  if (!_agents) return false;
  for (int i = 0; i < capacity; ++i)
    if (!_agents[i].corridor.init(kMaxPath)) return false;
  _slots.assign(static_cast<size_t>(capacity), Slot{});
  _active.reserve(static_cast<size_t>(capacity));
  _next.assign(static_cast<size_t>(capacity), -1);
  _pathResult.resize(kMaxPath);
  _query = dtAllocNavMeshQuery();
  if (!_query || dtStatusFailed(_query->init(mesh, kQueryNodes))) return false;
  return _paths.init(kMaxPath, kPathQueueNodes, mesh);
}

bool Crowd::Valid(int index) const { return index >= 0 && index < _capacity && _agents[index].active; }

void Crowd::Changed(int index) { ++_slots[static_cast<size_t>(index)].version; }

CrowdAgent* Crowd::Agent(int index) { return index >= 0 && index < _capacity ? &_agents[index] : nullptr; }

int Crowd::AddAgent(const float* pos, const dtCrowdAgentParams& params) {
  int index = -1;
  for (int i = 0; i < _capacity; ++i)
    if (!_agents[i].active) {
      index = i;
      break;
    }
  if (index < 0) return -1;
  CrowdAgent& ag = _agents[index];
  ag.params = params;
  float nearest[3];
  dtVcopy(nearest, pos);
  dtPolyRef ref = 0;
  if (dtStatusFailed(_query->findNearestPoly(pos, _placement, &_filter, &ref, nearest))) {
    dtVcopy(nearest, pos);
    ref = 0;
  }
  ag.corridor.reset(ref, nearest);
  ag.topologyOptTime = 0;
  ag.targetReplanTime = 0;
  ag.nneis = 0;
  ag.ncorners = 0;
  dtVset(ag.dvel, 0, 0, 0);
  dtVset(ag.nvel, 0, 0, 0);
  dtVset(ag.vel, 0, 0, 0);
  dtVset(ag.disp, 0, 0, 0);
  dtVcopy(ag.npos, nearest);
  ag.desiredSpeed = 0;
  ag.state = ref ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
  ag.targetState = DT_CROWDAGENT_TARGET_NONE;
  ag.targetRef = 0;
  ag.targetPathqRef = DT_PATHQ_INVALID;
  ag.targetReplan = false;
  ag.active = true;
  Changed(index);
  return index;
}

void Crowd::RemoveAgent(int index) {
  if (!Valid(index)) return;
  _agents[index].active = false;
  Changed(index);
}

void Crowd::UpdateAgentParameters(int index, const dtCrowdAgentParams& params) {
  if (Valid(index)) _agents[index].params = params;
}

bool Crowd::RequestMoveTarget(int index, dtPolyRef ref, const float* pos) {
  if (!Valid(index) || !ref) return false;
  CrowdAgent& ag = _agents[index];
  ag.targetRef = ref;
  dtVcopy(ag.targetPos, pos);
  ag.targetPathqRef = DT_PATHQ_INVALID;
  ag.targetReplan = false;
  ag.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
  return true;
}

bool Crowd::RequestMoveVelocity(int index, const float* vel) {
  if (!Valid(index)) return false;
  CrowdAgent& ag = _agents[index];
  ag.targetRef = 0;
  dtVcopy(ag.targetPos, vel);
  ag.targetPathqRef = DT_PATHQ_INVALID;
  ag.targetReplan = false;
  ag.targetState = DT_CROWDAGENT_TARGET_VELOCITY;
  return true;
}

bool Crowd::ResetMoveTarget(int index) {
  if (!Valid(index)) return false;
  CrowdAgent& ag = _agents[index];
  ag.targetRef = 0;
  dtVset(ag.targetPos, 0, 0, 0);
  dtVset(ag.dvel, 0, 0, 0);
  ag.targetPathqRef = DT_PATHQ_INVALID;
  ag.targetReplan = false;
  ag.targetState = DT_CROWDAGENT_TARGET_NONE;
  return true;
}

void Crowd::MovePosition(int index, const float* pos, dtNavMeshQuery* query) {
  if (!Valid(index)) return;
  CrowdAgent& ag = _agents[index];
  ag.corridor.movePosition(pos, query, &_filter);
  dtVcopy(ag.npos, ag.corridor.getPos());
  Changed(index);
}

void Crowd::KeepCorners(int index) {
  if (Valid(index)) _slots[static_cast<size_t>(index)].cornersAt = _slots[static_cast<size_t>(index)].version;
}

bool Crowd::CornersCurrent(int index) const {
  return Valid(index) && _slots[static_cast<size_t>(index)].cornersAt == _slots[static_cast<size_t>(index)].version;
}

// ---- the step

void Crowd::Update(float dt) {
  _active.clear();
  for (int i = 0; i < _capacity; ++i)
    if (_agents[i].active && _agents[i].state == DT_CROWDAGENT_STATE_WALKING) _active.push_back(i);
  CheckPaths(dt);
  UpdateRequests();
  OptimiseTopology(dt);
  FindNeighbours();
  Steer();
  Integrate(dt);
  PushApart();
  MoveAlongSurface();
}

void Crowd::CheckPaths(float dt) {
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    ag.targetReplanTime += dt;
    bool replan = false;
    // The polygon under the agent. The mesh and the filter never change under one crowd, so this and
    // the polygons along the path stay valid; only an agent placed off every polygon is mended here.
    if (!_query->isValidPolyRef(ag.corridor.getFirstPoly(), &_filter)) {
      float nearest[3];
      dtVcopy(nearest, ag.npos);
      dtPolyRef ref = 0;
      _query->findNearestPoly(ag.npos, _placement, &_filter, &ref, nearest);
      Changed(i);
      if (!ref) {
        ag.corridor.reset(0, ag.npos);
        ag.state = DT_CROWDAGENT_STATE_INVALID;
        continue;
      }
      ag.corridor.fixPathStart(ref, nearest);
      dtVcopy(ag.npos, nearest);
      replan = true;
    }
    if (!HasTarget(ag)) continue;
    if (ag.targetState != DT_CROWDAGENT_TARGET_FAILED && !_query->isValidPolyRef(ag.targetRef, &_filter)) {
      float nearest[3];
      dtVcopy(nearest, ag.targetPos);
      dtPolyRef ref = 0;
      _query->findNearestPoly(ag.targetPos, _placement, &_filter, &ref, nearest);
      ag.targetRef = ref;
      if (!ref) {
        ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
        ag.targetState = DT_CROWDAGENT_TARGET_NONE;
        Changed(i);
        continue;
      }
      dtVcopy(ag.targetPos, nearest);
      replan = true;
    }
    // A path that stops short of its target, near its end: the way may have opened since.
    if (ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.targetReplanTime > kReplanDelay &&
        ag.corridor.getPathCount() < kNearEnd && ag.corridor.getLastPoly() != ag.targetRef)
      replan = true;
    if (replan) {
      ag.targetReplan = true;
      ag.targetPathqRef = DT_PATHQ_INVALID;
      ag.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
    }
  }
}

void Crowd::UpdateRequests() {
  std::array<int, kQueuedPerStep> queue{};
  int queued = 0;
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    if (ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING) {
      // A short search at once, so the agent can set off towards the target; the rest is queued.
      const dtPolyRef* path = ag.corridor.getPath();
      const int npath = ag.corridor.getPathCount();
      dtPolyRef found[kQuickPath];
      int nfound = 0;
      float end[3];
      _query->initSlicedFindPath(path[0], ag.targetRef, ag.npos, ag.targetPos, &_filter);
      _query->updateSlicedFindPath(kQuickIterations, nullptr);
      // A plan redone keeps to the path it had as far as the search got along it.
      const dtStatus status = ag.targetReplan
                                  ? _query->finalizeSlicedFindPathPartial(path, npath, found, &nfound, kQuickPath)
                                  : _query->finalizeSlicedFindPath(found, &nfound, kQuickPath);
      if (dtStatusFailed(status) || nfound == 0) {
        nfound = 0;
      } else if (found[nfound - 1] != ag.targetRef) {
        if (dtStatusFailed(_query->closestPointOnPoly(found[nfound - 1], ag.targetPos, end, nullptr))) nfound = 0;
      } else {
        dtVcopy(end, ag.targetPos);
      }
      if (nfound == 0) {
        dtVcopy(end, ag.npos);
        found[0] = path[0];
        nfound = 1;
      }
      ag.corridor.setCorridor(end, found, nfound);
      Changed(i);
      if (found[nfound - 1] == ag.targetRef) {
        ag.targetState = DT_CROWDAGENT_TARGET_VALID;
        ag.targetReplanTime = 0;
      } else {
        ag.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE;
      }
    }
    if (ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE) {
      // The longest waiting go first.
      InsertRanked(queue.data(), queued, kQueuedPerStep, i, [this](int a, int b) {
        return _agents[b].targetReplanTime < _agents[a].targetReplanTime;
      });
    }
  }
  for (int k = 0; k < queued; ++k) {
    CrowdAgent& ag = _agents[queue[static_cast<size_t>(k)]];
    // The full search goes on from where the short one ended.
    ag.targetPathqRef =
        _paths.request(ag.corridor.getLastPoly(), ag.targetRef, ag.corridor.getTarget(), ag.targetPos, &_filter);
    if (ag.targetPathqRef != DT_PATHQ_INVALID) ag.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
  }
  _paths.update(kIterationsPerStep);

  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    if (ag.targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) continue;
    const dtStatus status = _paths.getRequestStatus(ag.targetPathqRef);
    if (dtStatusFailed(status)) {
      ag.targetPathqRef = DT_PATHQ_INVALID;
      ag.targetState = ag.targetRef ? DT_CROWDAGENT_TARGET_REQUESTING : DT_CROWDAGENT_TARGET_FAILED;
      ag.targetReplanTime = 0;
      continue;
    }
    if (!dtStatusSucceed(status)) continue;
    dtPolyRef* res = _pathResult.data();
    int nres = 0;
    const dtStatus got = _paths.getPathResult(ag.targetPathqRef, res, &nres, kMaxPath);
    const dtPolyRef* path = ag.corridor.getPath();
    const int npath = ag.corridor.getPathCount();
    // The search started at the corridor's last polygon; the agent has walked on meanwhile, so what it
    // has left of the corridor goes in front.
    bool valid = !dtStatusFailed(got) && nres > 0 && path[npath - 1] == res[0];
    float end[3];
    dtVcopy(end, ag.targetPos);
    if (valid) {
      if (npath > 1) {
        const int before = npath - 1;
        nres = std::min(nres, kMaxPath - before);
        std::memmove(res + before, res, sizeof(dtPolyRef) * static_cast<size_t>(nres));
        std::memcpy(res, path, sizeof(dtPolyRef) * static_cast<size_t>(before));
        nres += before;
        // A there-and-back through one polygon is cut out.
        for (int j = 1; j + 1 < nres;) {
          if (res[j - 1] == res[j + 1]) {
            std::memmove(res + j, res + j + 2, sizeof(dtPolyRef) * static_cast<size_t>(nres - j - 2));
            nres -= 2;
            j = std::max(1, j - 1);
          } else {
            ++j;
          }
        }
      }
      if (res[nres - 1] != ag.targetRef) {
        float nearest[3];
        if (dtStatusSucceed(_query->closestPointOnPoly(res[nres - 1], ag.targetPos, nearest, nullptr)))
          dtVcopy(end, nearest);
        else
          valid = false;
      }
    }
    if (valid) {
      ag.corridor.setCorridor(end, res, nres);
          ag.targetState = DT_CROWDAGENT_TARGET_VALID;
      Changed(i);
    } else {
      ag.targetState = DT_CROWDAGENT_TARGET_FAILED;
    }
    ag.targetReplanTime = 0;
  }
}

void Crowd::OptimiseTopology(float dt) {
  // One agent a step, the one that waited longest, looks for a shorter way through the polygons.
  int best = -1;
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    if (!HasTarget(ag) || !(ag.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO)) continue;
    ag.topologyOptTime += dt;
    if (ag.topologyOptTime >= kTopologyInterval && (best < 0 || ag.topologyOptTime > _agents[best].topologyOptTime))
      best = i;
  }
  if (best < 0) return;
  _agents[best].corridor.optimizePathTopology(_query, &_filter);
  _agents[best].topologyOptTime = 0;
  Changed(best);
}

void Crowd::FindNeighbours() {
  // Agents are filed by the cell their centre is in; cells as wide as the farthest look, so each look
  // reads at most three by three cells.
  float reach = 0;
  for (const int i : _active) reach = std::max(reach, _agents[i].params.collisionQueryRange);
  _cellSize = std::max(reach, 0.01f);
  const float inv = 1.0f / _cellSize;
  size_t size = 16;
  while (size < _active.size() * 2) size *= 2;
  _keys.resize(size);
  _heads.assign(size, -1);  // -1: an empty entry
  const size_t mask = size - 1;
  auto find = [&](uint64_t key) {
    size_t h = HashCell(key, mask);
    while (_heads[h] >= 0 && _keys[h] != key) h = (h + 1) & mask;
    return h;
  };
  // Filed in reverse, so each cell's chain reads in slot order.
  for (auto it = _active.rbegin(); it != _active.rend(); ++it) {
    const float* p = _agents[*it].npos;
    const uint64_t key =
        CellKey(static_cast<int>(std::floor(p[0] * inv)), static_cast<int>(std::floor(p[2] * inv)));
    const size_t h = find(key);
    _keys[h] = key;
    _next[static_cast<size_t>(*it)] = _heads[h];
    _heads[h] = *it;
  }
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    ag.nneis = 0;
    const float range = ag.params.collisionQueryRange;
    const float rangeSqr = range * range;
    const int x0 = static_cast<int>(std::floor((ag.npos[0] - range) * inv));
    const int x1 = static_cast<int>(std::floor((ag.npos[0] + range) * inv));
    const int z0 = static_cast<int>(std::floor((ag.npos[2] - range) * inv));
    const int z1 = static_cast<int>(std::floor((ag.npos[2] + range) * inv));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        const size_t h = find(CellKey(x, z));
        for (int j = _heads[h]; j >= 0; j = _next[static_cast<size_t>(j)]) {
          if (j == i) continue;
          const CrowdAgent& other = _agents[j];
          if (std::fabs(ag.npos[1] - other.npos[1]) >= (ag.params.height + other.params.height) * 0.5f) continue;
          const float d = FlatDistanceSqr(ag.npos, other.npos);
          if (d > rangeSqr) continue;
          // The nearest few, nearest first; of two as near, the one found first.
          InsertRanked(ag.neis, ag.nneis, DT_CROWDAGENT_MAX_NEIGHBOURS, dtCrowdNeighbour{j, d},
                       [](const dtCrowdNeighbour& a, const dtCrowdNeighbour& b) { return a.dist < b.dist; });
        }
      }
  }
}

void Crowd::Steer() {
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    if (HasTarget(ag)) {
      if (!CornersCurrent(i))
        ag.ncorners = CorridorCorners(ag.corridor, *_query, ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
                                      DT_CROWDAGENT_MAX_CORNERS);
      // A corner beyond the next one in sight: the corridor takes the short cut.
      if ((ag.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && ag.ncorners > 0) {
        const float* ahead = &ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3];
        ag.corridor.optimizePathVisibility(ahead, ag.params.pathOptimizationRange, _query, &_filter);
        Changed(i);
      }
    } else {
      ag.ncorners = 0;
    }
  }
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    if (ag.targetState == DT_CROWDAGENT_TARGET_NONE) {
      dtVcopy(ag.nvel, ag.dvel);
      continue;
    }
    if (ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
      dtVcopy(ag.dvel, ag.targetPos);
      ag.desiredSpeed = dtVlen(ag.targetPos);
    } else {
      float dir[3] = {0, 0, 0};
      if (ag.ncorners > 0) {
        // Towards the next corner, leaning towards the one after it so the turn is taken early.
        const float* next = &ag.cornerVerts[0];
        const float* after = &ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3];
        float toNext[3], toAfter[3];
        dtVsub(toNext, next, ag.npos);
        dtVsub(toAfter, after, ag.npos);
        toNext[1] = toAfter[1] = 0;
        if (ag.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS) {
          const float lenNext = dtVlen(toNext);
          const float lenAfter = dtVlen(toAfter);
          if (lenAfter > 0.001f) dtVscale(toAfter, toAfter, 1.0f / lenAfter);
          dir[0] = toNext[0] - toAfter[0] * lenNext * 0.5f;
          dir[2] = toNext[2] - toAfter[2] * lenNext * 0.5f;
        } else {
          dtVcopy(dir, toNext);
        }
        const float len = dtVlen(dir);
        if (len > 0) dtVscale(dir, dir, 1.0f / len);
      }
      // Slowing within two radii of the path's end.
      const float slowRadius = ag.params.radius * 2.0f;
      float toGoal = slowRadius;
      if (ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        toGoal = std::min(std::sqrt(FlatDistanceSqr(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3])), slowRadius);
      ag.desiredSpeed = ag.params.maxSpeed;
      const float speed = slowRadius > 0 ? ag.desiredSpeed * toGoal / slowRadius : 0.0f;
      dtVscale(ag.dvel, dir, speed);
    }
    dtVcopy(ag.nvel, ag.dvel);
  }
}

void Crowd::Integrate(float dt) {
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    float change[3];
    dtVsub(change, ag.nvel, ag.vel);
    const float most = ag.params.maxAcceleration * dt;
    const float size = dtVlen(change);
    if (size > most) dtVscale(change, change, size > 0 ? most / size : 0.0f);
    dtVadd(ag.vel, ag.vel, change);
    if (dtVlen(ag.vel) > kStill)
      dtVmad(ag.npos, ag.npos, ag.vel, dt);
    else
      dtVset(ag.vel, 0, 0, 0);
  }
}

void Crowd::PushApart() {
  for (int pass = 0; pass < kPushPasses; ++pass) {
    for (const int i : _active) {
      CrowdAgent& ag = _agents[i];
      dtVset(ag.disp, 0, 0, 0);
      float pushes = 0;
      for (int k = 0; k < ag.nneis; ++k) {
        const int j = ag.neis[k].idx;
        const CrowdAgent& other = _agents[j];
        float away[3];
        dtVsub(away, ag.npos, other.npos);
        away[1] = 0;
        const float reach = ag.params.radius + other.params.radius;
        const float distSqr = dtVlenSqr(away);
        if (distSqr > reach * reach) continue;
        const float dist = std::sqrt(distSqr);
        float amount;
        if (dist < kStill) {
          // On top of each other: part sideways to the way this one wants to go, the two each their
          // own way.
          if (i > j)
            dtVset(away, -ag.dvel[2], 0, ag.dvel[0]);
          else
            dtVset(away, ag.dvel[2], 0, -ag.dvel[0]);
          amount = 0.01f;
        } else {
          amount = (reach - dist) * 0.5f * kPushShare / dist;
        }
        dtVmad(ag.disp, ag.disp, away, amount);
        pushes += 1;
      }
      if (pushes > 0) dtVscale(ag.disp, ag.disp, 1.0f / pushes);
    }
    for (const int i : _active) dtVadd(_agents[i].npos, _agents[i].npos, _agents[i].disp);
  }
}

void Crowd::MoveAlongSurface() {
  for (const int i : _active) {
    CrowdAgent& ag = _agents[i];
    ag.corridor.movePosition(ag.npos, _query, &_filter);
    dtVcopy(ag.npos, ag.corridor.getPos());
    // Without a path to follow the corridor is only the polygon underfoot.
    if (!HasTarget(ag)) {
      ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
    }
    Changed(i);
  }
}

}  // namespace engine::navigation
