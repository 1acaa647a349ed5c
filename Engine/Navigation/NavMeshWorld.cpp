/*
 * Keeps a Detour mesh, query and crowd for one world and moves the registered agents over that
 * mesh once per Animation phase. Each step first finishes or starts mesh builds, then lets agents
 * issue requests, advances the crowd, and finally reads the results back into path state and
 * transforms. Installing a mesh or growing the crowd discards the agents' slots, so agents are
 * snapshotted before and placed again after. The crowd steers a path up to its last straight
 * stretch, where velocity requests made here take over. Builds run on the calling thread or in a
 * single background slot whose result is taken at a fixed step.
 */
#include "Engine/Navigation/NavMeshWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <new>
#include <system_error>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"

// References travel through this code as `unsigned int` (Sample, NearestReachable,
// `_destinationRef`), so a 64-bit dtPolyRef would be cut short.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "the packaged Detour uses 32-bit polygon references");

namespace engine {

namespace {

// Detour objects must go back through Detour's own free functions, not `delete`. With the function
// as a template argument the deleter holds no state.
template <auto Free>
struct DetourDeleter {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};
using QueryPtr = std::unique_ptr<dtNavMeshQuery, DetourDeleter<&dtFreeNavMeshQuery>>;
using navigation::Crowd;
using navigation::CrowdAgent;

// Node limit for one search of the query; a search that needs more stops with the best it has.
constexpr int kQueryNodes = 2048;
// Capacity only ever doubles from here: 64, 128, 256 and so on.
constexpr int kInitialCrowd = 64;
// Corners UpdateRemaining can measure along a path; beyond them it adds a straight line to the
// target.
constexpr int kMaxCorners = 32;
// Closer than this to the stopping circle counts as on it.
constexpr float kArriveSlack = 1e-4f;
// A transform farther than this from where the last step put it was moved by other code.
constexpr float kMovedSqr = 1e-6f;

// Passes a Vector3 where Detour wants a float pointer. A temporary's pointer is good only until
// the end of the full expression, so use it inside the call and do not store it.
struct Vec {
  float v[3];
  explicit Vec(const Vector3& p) : v{p.x, p.y, p.z} {}
  operator const float*() const { return v; }
};
Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }
void Store(float* out, const Vector3& p) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}
bool Finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
// Drops the vertical part, so headings and turns are worked out in the ground plane.
Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}
// True from the moment a path is requested until the crowd has a result, whether valid or failed.
bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
// Doubles until the agents fit and does not shrink: 100 agents with capacity 64 give 128, 10
// agents with 128 stay at 128. The capacity passed in must be above zero, or the loop would not
// end.
int RoundUpCapacity(size_t agents, int capacity) {
  while (static_cast<size_t>(capacity) < agents) capacity *= 2;
  return capacity;
}

}  // namespace

struct NavMeshWorld::Impl {
  // Declared in this order so the crowd and the query die before the mesh they point into.
  navigation::NavMeshPtr mesh;
  QueryPtr query;
  std::unique_ptr<Crowd> crowd;
  // Outlives the crowd itself, so a crowd made for the next mesh starts at the size already
  // reached.
  int crowdCapacity = kInitialCrowd;
  // Occupied slots, kept in step by Place and Remove and zeroed whenever the crowd is replaced;
  // Register compares it with the capacity to decide on growth.
  int crowdCount = 0;
  float crowdRadius = 0.5f;
  // Bounds of the installed mesh, used to size searches that must span it. They are meaningful
  // only while `mesh` is set.
  Vector3 boundsMin;
  Vector3 boundsMax;
  uint64_t buildSteps = 0;  // RunPendingBuilds calls, the clock of background builds

  // The one background build: its result is taken in the step `due`.
  struct Background {
    // A weak link: a surface destroyed during the build reads as null when the result is taken,
    // and the result is then dropped.
    Ref<NavMeshSurface> surface;
    // The obstacles Collect found for this build, handed to Adopt together with the result.
    std::vector<Ref<NavMeshObstacle>> carving;
    std::vector<std::shared_ptr<NavMeshUpdateOperation>> ops;
    std::future<navigation::BuildResult> result;
    uint64_t due = 0;
    // Set when the same surface is built directly while this job runs, which makes the job's
    // result out of date.
    bool superseded = false;
  };
  // Last, so that a world torn down mid-build waits for the worker before anything else goes.
  Background background;

  // Null without a crowd or without a slot in it. Callers use this as their test for whether an
  // agent is simulated at all.
  CrowdAgent* Agent(const NavMeshAgent* a) const {
    return crowd && a->_crowdIndex >= 0 ? crowd->Agent(a->_crowdIndex) : nullptr;
  }
  const dtQueryFilter* Filter() const { return crowd->Filter(); }

  // Replaces the crowd with an empty one, so slot indices held by agents become meaningless: call
  // Snapshot first. A failed Init and a failed allocation end alike, with `crowd` null and false
  // returned.
  bool MakeCrowd() {
    crowdCount = 0;
    try {
      crowd = std::make_unique<Crowd>();
      if (crowd->Init(crowdCapacity, crowdRadius, mesh.get())) return true;
    } catch (const std::bad_alloc&) {
    }
    crowd.reset();
    return false;
  }
};

// What an agent carries across a change of crowd: its slot is lost, its place and velocity are
// not.
struct NavMeshWorld::Saved {
  Ref<NavMeshAgent> agent;
  bool inCrowd = false;
  Vector3 position;
  Vector3 velocity;
};

NavMeshWorld::NavMeshWorld(World& world) : _world(world), _impl(std::make_unique<Impl>()) {
  // The hook captures `this`, so the destructor has to remove it before the object goes.
  _hook = world.AddHook(LoopPhase::Animation, [this] { Step(); });
}

NavMeshWorld::~NavMeshWorld() { _world.RemoveHook(_hook); }

bool NavMeshWorld::hasNavMesh() const { return _impl->mesh != nullptr; }

NavMeshSurface* NavMeshWorld::owner() const { return _owner.Get(); }

// ---- building

uint64_t NavMeshWorld::Install(NavMeshSurface* owner, navigation::NavMeshPtr mesh, float agentRadius) {
  // Must come before the crowd is reset, because positions and velocities are read out of it.
  std::vector<Saved> saved = Snapshot();
  // Crowd and query point into the old mesh, so they go before it is replaced.
  _impl->crowd.reset();
  _impl->query.reset();
  _impl->mesh = std::move(mesh);
  _owner = nullptr;
  // Zero stands for no mesh, and it is what the caller gets back if the installation fails.
  _meshSerial = 0;
  if (_impl->mesh) {
    _impl->query.reset(dtAllocNavMeshQuery());
    _impl->crowdRadius = std::max(agentRadius, 0.1f);
    // Sized for the registered agents up front, so that Restore finds a slot for each.
    _impl->crowdCapacity = RoundUpCapacity(_agents.size(), _impl->crowdCapacity);
    if (!_impl->query || dtStatusFailed(_impl->query->init(_impl->mesh.get(), kQueryNodes)) || !_impl->MakeCrowd()) {
      Debug::LogError("NavMeshWorld: out of memory for the navigation queries; the mesh is dropped", owner);
      _impl->crowd.reset();
      _impl->query.reset();
      _impl->mesh.reset();
    } else {
      // The cast picks the const overload of getTile, the one Detour makes public. The bounds are
      // those of tile 0 alone.
      const dtMeshTile* tile = static_cast<const dtNavMesh*>(_impl->mesh.get())->getTile(0);
      _impl->boundsMin = ToVector(tile->header->bmin);
      _impl->boundsMax = ToVector(tile->header->bmax);
      _owner = owner;
      // Advanced only on success and starting from 1 or later, so a new mesh gets a serial that
      // differs from its predecessor's; obstacles and cached corners compare against it.
      _meshSerial = ++_nextSerial;
    }
  }
  // Runs even when no mesh is left: agents without a crowd then have their paths cleared.
  Restore(saved);
  return _meshSerial;
}

// Does nothing unless this surface supplied the current mesh, so a surface that has been replaced
// cannot take away its successor's mesh.
void NavMeshWorld::Uninstall(NavMeshSurface* owner) {
  if (_owner.Get() == owner && _impl->mesh) Install(nullptr, nullptr, 0);
}

// Requests for one surface made before the next step share one operation, and so lead to one build
// and one completion.
std::shared_ptr<NavMeshUpdateOperation> NavMeshWorld::RequestUpdate(NavMeshSurface* surface) {
  for (const PendingUpdate& u : _pendingUpdates)
    if (u.surface.Get() == surface) return u.op;
  auto op = std::make_shared<NavMeshUpdateOperation>();
  _pendingUpdates.push_back({Ref<NavMeshSurface>(surface), op});
  return op;
}

void NavMeshWorld::ObstacleChanged(NavMeshObstacle* obstacle, bool carves, bool boxChanged) {
  // A background build read the obstacles when it started: carve again after it, whatever changed.
  if (backgroundBuildRunning()) {
    _recarve = true;
    return;
  }
  // With no mesh yet the obstacle is read when one is built.
  if (!_impl->mesh) return;
  // An obstacle counts as carved only if its stamp matches the current mesh: stamped 3 while the
  // serial is 4, it is not in this mesh.
  const bool carved = obstacle->_carvedIn != 0 && obstacle->_carvedIn == _meshSerial;
  // Rebuild when carving is switched on or off, or when a carving obstacle's box changed. An
  // obstacle that neither carves nor is carved costs nothing.
  if (carved != carves || (carves && boxChanged)) _recarve = true;
}

void NavMeshWorld::RunPendingBuilds() {
  // Counted before anything else, so a job started in this call with 3 frames at step 10 is due at
  // 13, three calls later.
  ++_impl->buildSteps;
  // Finishing first frees the single background slot for an update waiting below.
  FinishBackgroundBuild();
  if (_pendingUpdates.empty() && !_recarve) return;
  // The list is taken out before it is worked through: requests made by builds or completion
  // callbacks, and updates put back by the loop, land in the new list and wait for the next step.
  std::vector<PendingUpdate> updates = std::move(_pendingUpdates);
  _pendingUpdates.clear();
  // Cleared before the builds, so an obstacle change reported during them raises it again for the
  // next step.
  bool recarve = std::exchange(_recarve, false);
  for (PendingUpdate& u : updates) {
    NavMeshSurface* surface = u.surface.Get();
    if (surface && surface->_backgroundBuildFrames > 0) {
      // It reads the obstacles now: the owner's re-carve comes with it.
      if (surface == _owner.Get()) recarve = false;
      // The slot is busy, so the update goes back in the queue with its operation still open. The
      // start call received a copy of the pointer, which is why `u.op` is still there to keep.
      if (!StartBackgroundBuild(surface, u.op)) _pendingUpdates.push_back(std::move(u));
      continue;
    }
    // A surface that no longer exists gives false here, so its operation still completes, as
    // failed.
    const bool ok = surface && surface->BuildNavMesh();
    // A direct build read the current obstacles, so a separate re-carve of the owner would be a
    // second build for nothing. The owner is looked up after the build, which may have changed it.
    if (surface && surface == _owner.Get()) recarve = false;
    u.op->Complete(ok);
  }
  if (recarve)
    if (NavMeshSurface* surface = _owner.Get()) {
      // Re-carving follows the surface's own build mode. No operation is passed since nobody asked
      // for this build, and if the slot is busy the flag is raised again.
      if (surface->_backgroundBuildFrames <= 0)
        surface->BuildNavMesh();
      else if (!StartBackgroundBuild(surface, nullptr))
        _recarve = true;
    }
}

// Marks a running job for the same surface as outdated. The job is not cancelled; its result is
// discarded when due.
void NavMeshWorld::BuildingNow(NavMeshSurface* surface) {
  if (backgroundBuildRunning() && _impl->background.surface.Get() == surface) _impl->background.superseded = true;
}

// The future is valid from the start of a job until its result is taken, so this stays true after
// the worker has finished but before the due step.
bool NavMeshWorld::backgroundBuildRunning() const { return _impl->background.result.valid(); }

bool NavMeshWorld::StartBackgroundBuild(NavMeshSurface* surface, std::shared_ptr<NavMeshUpdateOperation> op) {
  if (backgroundBuildRunning()) return false;
  Impl::Background& job = _impl->background;
  navigation::BuildGeometry geometry;
  job.carving.clear();
  // Collected on the calling thread, before the worker exists, since this reads live scene
  // objects.
  surface->Collect(geometry, job.carving);
  const navigation::BuildSettings settings = surface->Settings();
  // The worker sees only its own copies: the geometry and the settings.
  auto shared = std::make_shared<const navigation::BuildGeometry>(std::move(geometry));
  try {
    // `launch::async` demands a real thread and throws system_error when none can be had, rather
    // than deferring the work to the get call.
    job.result = std::async(std::launch::async, [settings, shared] { return navigation::Build(settings, *shared); });
  } catch (const std::system_error& e) {
    Debug::LogWarning(Format("NavMeshSurface '{0}': no worker thread ({1}); the build runs on the frame",
                             surface->name(), e.what()),
                      surface);
    // Built on the spot and wrapped in an already fulfilled future, so the result still waits for
    // its due step and takes the same route as a worker's.
    std::promise<navigation::BuildResult> now;
    now.set_value(navigation::Build(settings, *shared));
    job.result = now.get_future();
  }
  job.surface = surface;
  if (op) job.ops.push_back(std::move(op));
  // Fixed when the job starts, so the step in which the mesh changes does not depend on how fast
  // the worker is.
  job.due = _impl->buildSteps + static_cast<uint64_t>(surface->_backgroundBuildFrames);
  job.superseded = false;
  return true;
}

void NavMeshWorld::FinishBackgroundBuild() {
  Impl::Background& job = _impl->background;
  if (!job.result.valid() || _impl->buildSteps < job.due) return;
  // Blocks if the worker is not done by the due step. It also invalidates the future, so the slot
  // counts as free from here on.
  navigation::BuildResult result = job.result.get();
  NavMeshSurface* surface = job.surface.Get();
  const std::vector<Ref<NavMeshObstacle>> carving = std::move(job.carving);
  std::vector<std::shared_ptr<NavMeshUpdateOperation>> ops = std::move(job.ops);
  // A result is adopted only if its surface still exists, is enabled and has not been built
  // directly in the meantime.
  const bool current = surface && !job.superseded && surface->isActiveAndEnabled();
  // The job is emptied before Adopt and the callbacks run, so code they trigger may start another
  // build without its data being overwritten here.
  job = Impl::Background{};
  bool ok = false;
  if (current)
    ok = surface->Adopt(result, carving);
  else
    ok = surface && surface->hasNavMesh();
  // For a dropped result, `ok` tells whether the surface has a mesh anyway, for instance from the
  // direct build that superseded this one.
  for (const auto& op : ops) op->Complete(ok);
}

void NavMeshUpdateOperation::Complete(bool succeeded) {
  // Both flags are set before the event fires, so listeners see the finished state.
  _done = true;
  _succeeded = succeeded;
  _completed.Invoke(*this);
}

// ---- the crowd

std::vector<NavMeshWorld::Saved> NavMeshWorld::Snapshot() {
  std::vector<Saved> saved;
  for (const Ref<NavMeshAgent>& ref : _agents) {
    NavMeshAgent* a = ref.Get();
    if (!a) continue;
    // Agents outside the crowd are saved at their transform's position, so they too get a chance
    // to be placed on the new mesh.
    Saved s{ref, false, a->transform()->position(), Vector3::zero};
    if (CrowdAgent* ag = _impl->Agent(a)) {
      s.inCrowd = true;
      s.position = ToVector(ag->npos);
      s.velocity = ToVector(ag->vel);
    }
    // The slot belongs to a crowd about to be discarded. Register and Remove read -1 as not in the
    // crowd.
    a->_crowdIndex = -1;
    saved.push_back(s);
  }
  _impl->crowdCount = 0;
  return saved;
}

// Places saved agents in the current crowd and plans their paths again. Disabled agents stay out;
// agents that cannot be placed lose their path.
void NavMeshWorld::Restore(const std::vector<Saved>& saved) {
  for (const Saved& s : saved) {
    NavMeshAgent* a = s.agent.Get();
    if (!a || !a->isActiveAndEnabled()) continue;
    a->_approaching = false;
    if (!_impl->crowd || !Place(a, s.position)) {
      a->ClearPath();
      continue;
    }
    Store(_impl->Agent(a)->vel, s.velocity);
    if (!a->_hasPath) continue;
    // A reached end stays reached unless the path fell short of its target, which may now be reachable.
    if (a->_arrived && a->_pathStatus == NavMeshPathStatus::Complete) continue;
    unsigned int ref = 0;
    Vector3 point;
    // The stored reference belongs to the mesh that was current when it was found, so the
    // destination is looked up again. If nothing lies near it any more, the path is dropped.
    if (!SampleForAgent(a, a->_destination, ref, point)) {
      a->ClearPath();
      continue;
    }
    a->_destination = point;
    a->_destinationRef = ref;
    a->_arrived = false;
    a->_pathReady = false;
    // A stopped agent keeps its new destination, and SetStopped requests the path when it resumes.
    if (!a->_stopped) RequestPath(a);
  }
}

// Doubles the crowd by rebuilding it, which gives agents new slots and plans unfinished paths
// again.
void NavMeshWorld::GrowCrowd() {
  std::vector<Saved> saved = Snapshot();
  _impl->crowdCapacity *= 2;
  if (!_impl->MakeCrowd()) {
    Debug::LogError(Format("NavMeshWorld: out of memory for a crowd of {0} agents", _impl->crowdCapacity));
    // The failed attempt has already destroyed the old crowd, so one of the former size is made
    // again, 64 after a failed 128. Should that fail too, Restore clears the paths.
    _impl->crowdCapacity /= 2;
    _impl->MakeCrowd();
  }
  Restore(saved);
}

void NavMeshWorld::Register(NavMeshAgent* agent) {
  if (std::find(_agents.begin(), _agents.end(), Ref<NavMeshAgent>(agent)) == _agents.end()) _agents.emplace_back(agent);
  agent->_lastWritten = agent->transform()->position();
  // Without a mesh the agent is only listed; Restore places it when one is installed.
  if (!_impl->crowd) return;
  if (_impl->crowdCount >= _impl->crowdCapacity) GrowCrowd();
  // Growing the crowd runs Restore, which may already have placed this agent since it was listed
  // above. Without the index test it would occupy two slots.
  if (agent->_crowdIndex < 0 && !Place(agent, agent->transform()->position()))
    Debug::LogWarning(Format("NavMeshAgent '{0}': too far from the navigation mesh to be placed on it", agent->name()),
                      agent);
}

void NavMeshWorld::Unregister(NavMeshAgent* agent) {
  Remove(agent);
  std::erase(_agents, Ref<NavMeshAgent>(agent));
  agent->ClearPath();
}

namespace {
// reach: the largest radius and step of any agent (see Step); with separation and avoidance off the
// neighbours serve only to push overlapping agents apart, so the search goes no farther than an
// agent that could touch this one by the end of the step.
dtCrowdAgentParams MakeParams(const NavMeshAgent* a, float reach) {
  dtCrowdAgentParams p{};
  p.radius = a->radius();
  p.height = a->height();
  p.maxAcceleration = a->acceleration();
  p.maxSpeed = a->speed();
  // With radius 0.5 and a reach of 0.64 the range is 1.14; small, slow agents get at least 0.5.
  p.collisionQueryRange = std::max(a->radius() + reach, 0.5f);
  p.pathOptimizationRange = std::max(a->radius() * 30.0f, 1.0f);
  p.separationWeight = 0;
  // No velocity-sampling avoidance: it brakes agents that merely head for a wall or the mesh's edge,
  // so a path's last stretch, or a partial path's end, would never be reached at speed. Agents that
  // overlap are still pushed apart by the crowd.
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  p.userData = nullptr;
  return p;
}

void Halt(Crowd& crowd, int index, CrowdAgent& ag) {
  // A zero velocity request keeps the corridor (and so the path), unlike resetting the target.
  const float zero[3] = {0, 0, 0};
  // Leaves the agent's target state at velocity, which PreStep reads as halted unless
  // `_approaching` is set.
  crowd.RequestMoveVelocity(index, zero);
  // With these cleared the agent stops at once instead of slowing down over several steps.
  Store(ag.vel, Vector3::zero);
  Store(ag.dvel, Vector3::zero);
  Store(ag.nvel, Vector3::zero);
}
}  // namespace

// Snaps a position to the mesh and takes a crowd slot there. The crowd must exist, and the agent
// must hold no slot, since its index is overwritten. On failure the agent is left unchanged.
bool NavMeshWorld::Place(NavMeshAgent* agent, const Vector3& position) {
  unsigned int ref = 0;
  Vector3 point;
  if (!SampleForAgent(agent, position, ref, point)) return false;
  const dtCrowdAgentParams params = MakeParams(agent, _neighbourReach);
  const int index = _impl->crowd->AddAgent(Vec(point), params);
  if (index < 0) return false;
  agent->_crowdIndex = index;
  ++_impl->crowdCount;
  if (agent->_updatePosition) agent->transform()->SetPosition(point);
  // Recorded after the write, so PreStep does not mistake this move for one made by other code.
  agent->_lastWritten = agent->transform()->position();
  return true;
}

// Does nothing for an agent without a slot, so it may be called twice.
void NavMeshWorld::Remove(NavMeshAgent* agent) {
  if (agent->_crowdIndex < 0) return;
  if (_impl->crowd) {
    _impl->crowd->RemoveAgent(agent->_crowdIndex);
    --_impl->crowdCount;
  }
  agent->_crowdIndex = -1;
}

// Called for simulated agents in each step as well as on a change of speed, because the neighbour
// reach varies with the time step and the other agents.
void NavMeshWorld::PushParams(NavMeshAgent* agent) {
  if (agent->_crowdIndex < 0 || !_impl->crowd) return;
  const dtCrowdAgentParams params = MakeParams(agent, _neighbourReach);
  _impl->crowd->UpdateAgentParameters(agent->_crowdIndex, params);
}

void NavMeshWorld::SpeedChanged(NavMeshAgent* agent) {
  PushParams(agent);
  CrowdAgent* ag = _impl->Agent(agent);
  if (!ag) return;
  // Lowers current and planned velocities together, so a slower speed holds at once: (6,0,0)
  // becomes (2,0,0) at speed 2.
  for (float* v : {ag->vel, ag->nvel, ag->dvel}) {
    const Vector3 clamped = Vector3::ClampMagnitude(ToVector(v), agent->_speed);
    Store(v, clamped);
  }
}

bool NavMeshWorld::RequestPath(NavMeshAgent* agent) {
  agent->_approaching = false;
  // A new request may once more be redirected to a reachable point; see PostStep.
  agent->_retargeted = false;
  return _impl->crowd && agent->_crowdIndex >= 0 &&
         _impl->crowd->RequestMoveTarget(agent->_crowdIndex, agent->_destinationRef, Vec(agent->_destination));
}

bool NavMeshWorld::SetDestination(NavMeshAgent* agent, const Vector3& target) {
  if (!Finite(target)) {
    Debug::LogError(Format("NavMeshAgent '{0}': SetDestination needs a finite point", agent->name()), agent);
    return false;
  }
  if (!OnMesh(agent)) {
    Debug::LogWarning(
        Format("NavMeshAgent '{0}': SetDestination on an agent that is not on a navigation mesh", agent->name()),
        agent);
    return false;
  }
  unsigned int ref = 0;
  Vector3 point;
  // A target with no mesh near it is refused, and the present path goes on untouched.
  if (!SampleForAgent(agent, target, ref, point)) return false;
  // The same destination again (a walker asks every frame) leaves the plan alone.
  if (agent->_hasPath && ref == agent->_destinationRef && (point - agent->_destination).sqrMagnitude() < 1e-8f &&
      (!agent->_arrived ||
       Vector3::Distance(AgentPosition(agent), agent->_pathEnd) <= agent->_stoppingDistance + kArriveSlack))
    return true;
  // Also reached for an unchanged destination when an agent that had arrived now stands outside
  // its stopping distance, for example after a push: it then walks back.
  agent->_destination = point;
  agent->_destinationRef = ref;
  agent->_hasPath = true;
  agent->_arrived = false;
  agent->_pathReady = false;
  agent->_approaching = false;
  agent->_remaining = Mathf::Infinity;
  if (!agent->_stopped) RequestPath(agent);
  return true;
}

// Acts on the crowd only; `_stopped` is not written here.
void NavMeshWorld::SetStopped(NavMeshAgent* agent, bool stopped) {
  CrowdAgent* ag = _impl->Agent(agent);
  if (!ag) return;
  if (stopped) {
    // Has to precede Halt: afterwards the target state is velocity and the corridor can no longer
    // be measured, so this figure stands while the agent is stopped.
    UpdateRemaining(agent);
    Halt(*_impl->crowd, agent->_crowdIndex, *ag);
    agent->_approaching = false;
  } else if (agent->_hasPath && !agent->_arrived) {
    // Halting replaced the move target, so resuming needs a new request to the stored destination.
    RequestPath(agent);
  }
}

void NavMeshWorld::ResetPath(NavMeshAgent* agent) {
  if (CrowdAgent* ag = _impl->Agent(agent)) {
    // Unlike Halt, this gives up the move target itself, matching the cleared path.
    _impl->crowd->ResetMoveTarget(agent->_crowdIndex);
    Store(ag->vel, Vector3::zero);
    Store(ag->dvel, Vector3::zero);
    Store(ag->nvel, Vector3::zero);
  }
  agent->ClearPath();
}

bool NavMeshWorld::Warp(NavMeshAgent* agent, const Vector3& position) {
  if (!Finite(position)) {
    Debug::LogError(Format("NavMeshAgent '{0}': Warp needs a finite point", agent->name()), agent);
    return false;
  }
  unsigned int ref = 0;
  Vector3 point;
  const bool nearMesh = _impl->crowd && SampleForAgent(agent, position, ref, point);
  // An inactive agent, or one with no crowd, has its transform put at the exact point asked for,
  // not snapped. The result only tells whether mesh was near.
  if (!agent->isActiveAndEnabled() || !_impl->crowd) {
    agent->transform()->SetPosition(position);
    agent->_lastWritten = agent->transform()->position();
    return nearMesh;
  }
  // A refused warp leaves an active agent where it is, with its path.
  if (!nearMesh) return false;
  Remove(agent);
  agent->ClearPath();
  if (!Place(agent, point)) return false;
  // Written even when `_updatePosition` is off, where Place leaves the transform alone.
  agent->transform()->SetPosition(point);
  agent->_lastWritten = agent->transform()->position();
  return true;
}

void NavMeshWorld::Move(NavMeshAgent* agent, const Vector3& offset) {
  if (!Finite(offset)) {
    Debug::LogError(Format("NavMeshAgent '{0}': Move needs a finite offset", agent->name()), agent);
    return;
  }
  if (!OnMesh(agent)) return;
  CrowdAgent* ag = _impl->Agent(agent);
  // The offset starts from the crowd's position, not the transform's, and the result is read back
  // from `npos` since it may differ from the point requested.
  _impl->crowd->MovePosition(agent->_crowdIndex, Vec(ToVector(ag->npos) + offset), _impl->query.get());
  if (agent->_updatePosition) {
    agent->transform()->SetPosition(ToVector(ag->npos));
    agent->_lastWritten = agent->transform()->position();
  }
}

float NavMeshWorld::RemainingDistance(const NavMeshAgent* agent) const {
  if (!agent->_hasPath) return 0;
  // Measured live, so a push after arrival shows up at once.
  if (agent->_arrived) return Vector3::Distance(AgentPosition(agent), agent->_pathEnd);
  // Infinity means not known yet, so a test for a small remaining distance does not pass while the
  // first plan is pending.
  return agent->_pathReady ? agent->_remaining : Mathf::Infinity;
}

bool NavMeshWorld::PathPending(const NavMeshAgent* agent) const {
  const CrowdAgent* ag = _impl->Agent(agent);
  return ag && agent->_hasPath && !agent->_stopped && Pending(ag->targetState);
}

Vector3 NavMeshWorld::Velocity(const NavMeshAgent* agent, bool desired) const {
  const CrowdAgent* ag = _impl->Agent(agent);
  if (!ag) return Vector3::zero;
  return ToVector(desired ? ag->dvel : ag->vel);
}

Vector3 NavMeshWorld::AgentPosition(const NavMeshAgent* agent) const {
  const CrowdAgent* ag = _impl->Agent(agent);
  return ag ? ToVector(ag->npos) : agent->transform()->position();
}

bool NavMeshWorld::OnMesh(const NavMeshAgent* agent) const {
  const CrowdAgent* ag = _impl->Agent(agent);
  return ag && agent->isActiveAndEnabled() && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

// ---- the step

void NavMeshWorld::Step() {
  // Before the early returns, so builds progress without a mesh and while time stands still.
  RunPendingBuilds();
  std::erase_if(_agents, [](const Ref<NavMeshAgent>& r) { return !r; });
  if (!_impl->crowd) return;
  const float dt = _world.time().deltaTime;
  // Written this way to reject NaN as well as zero; Approach divides by `dt`.
  if (!(dt > 0)) return;
  ++_stepCount;
  // Two agents closing at full speed: the farthest pair that can come to touch within the step.
  float radius = 0, speed = 0;
  for (const Ref<NavMeshAgent>& r : _agents)
    if (const NavMeshAgent* a = r.Get()) {
      radius = std::max(radius, a->_radius);
      speed = std::max(speed, a->_speed);
    }
  // Has to be known before PreStep, which pushes it to the crowd. Radius 0.5, speed 3.5 and a step
  // of 0.02 give 0.5 + 2 * 3.5 * 0.02 = 0.64.
  _neighbourReach = radius + 2.0f * speed * dt;
  for (const Ref<NavMeshAgent>& r : _agents)
    if (NavMeshAgent* a = r.Get()) PreStep(a, dt);
  _impl->crowd->Update(dt);
  for (const Ref<NavMeshAgent>& r : _agents)
    if (NavMeshAgent* a = r.Get()) PostStep(a, dt);
}

void NavMeshWorld::PreStep(NavMeshAgent* a, float dt) {
  const Vector3 at = a->transform()->position();
  if (a->_updatePosition && (at - a->_lastWritten).sqrMagnitude() > kMovedSqr) {
    // Moved by other code: the agent follows, keeping its destination.
    a->_lastWritten = at;
    Remove(a);
    if (!Place(a, at)) {
      a->ClearPath();
      return;
    }
    if (a->_hasPath) {
      a->_arrived = false;
      a->_pathReady = false;
      a->_remaining = Mathf::Infinity;
      if (!a->_stopped) RequestPath(a);
    }
    // Nothing more to do this step: Place has passed the parameters, and the path has only just
    // been requested.
    return;
  }
  CrowdAgent* ag = _impl->Agent(a);
  if (!ag) return;
  PushParams(a);
  if (ag->state != DT_CROWDAGENT_STATE_WALKING) return;
  if (!a->_hasPath || a->_stopped || a->_arrived || !a->_pathReady) return;
  // Velocity control means either the final approach, recomputed each step, or an agent that was
  // halted.
  if (ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
    if (a->_approaching) Approach(a, dt);
    return;
  }
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
  // Read while the corridor is whole, because the approach below truncates it.
  a->_pathEnd = ToVector(ag->corridor.getTarget());
  int n = 0;
  bool end = false;
  float length = 0;
  // The previous step already walked the corridor in UpdateRemaining; its figures are reused if
  // nothing has changed since.
  if (CornersKept(a)) {
    n = a->_corners.count;
    end = a->_corners.end;
    length = a->_corners.length;
  } else {
    float verts[DT_CROWDAGENT_MAX_CORNERS * 3];
    unsigned char flags[DT_CROWDAGENT_MAX_CORNERS];
    dtPolyRef polys[DT_CROWDAGENT_MAX_CORNERS];
    n = navigation::CorridorCorners(ag->corridor, *_impl->query, verts, flags, polys, DT_CROWDAGENT_MAX_CORNERS);
    end = n > 0 && (flags[n - 1] & DT_STRAIGHTPATH_END);
    Vector3 from = ToVector(ag->npos);
    for (int i = 0; i < n; ++i) {
      length += Vector3::Distance(from, ToVector(&verts[i * 3]));
      from = ToVector(&verts[i * 3]);
    }
  }
  if (n > 0 && !end) return;  // far from the end: the crowd steers
  // No corner ahead, so the straight line to the end is what is left.
  if (n == 0) length = Vector3::Distance(ToVector(ag->npos), a->_pathEnd);
  // Compares distance along the path, so an end that is close but behind a corner does not count
  // as reached. With two or more corners left, the crowd goes on steering.
  if (length - a->_stoppingDistance <= kArriveSlack)
    Arrive(a);
  else if (n <= 1)
    Approach(a, dt);
}

void NavMeshWorld::Approach(NavMeshAgent* a, float dt) {
  // The last straight stretch is steered here, by velocity: braking follows `acceleration`, and the
  // step that reaches the stopping circle ends on it (the crowd's own slow-down never quite arrives).
  // A velocity request truncates the crowd's corridor, so the end is kept in _pathEnd.
  const CrowdAgent* ag = _impl->Agent(a);
  const Vector3 pos = ToVector(ag->npos);
  const Vector3 to = Flat(a->_pathEnd - pos);
  const float flat = to.magnitude();
  // The gap is measured in three dimensions although the heading is flat. The second test below
  // keeps the division by `flat` away from zero when the end is straight above or below.
  const float gap = Vector3::Distance(pos, a->_pathEnd) - a->_stoppingDistance;
  if (gap <= kArriveSlack || flat < 1e-5f) {
    Arrive(a);
    return;
  }
  const Vector3 dir = to / flat;
  float v = a->_speed;
  // The speed from which `acceleration` can stop within the gap: 8 with a gap of 1 gives sqrt(16)
  // = 4.
  if (a->_autoBraking) v = std::min(v, std::sqrt(2.0f * a->_acceleration * gap));
  // Caps the step at the circle: a gap of 0.05 with a step of 0.02 allows 2.5.
  v = std::min(v, gap / dt);
  _impl->crowd->RequestMoveVelocity(a->_crowdIndex, Vec(dir * v));
  a->_approaching = true;
  // Kept for PostStep, which uses it to tell whether the step carried the agent past the circle.
  a->_approachDir = dir;
}

void NavMeshWorld::PostStep(NavMeshAgent* a, float dt) {
  CrowdAgent* ag = _impl->Agent(a);
  if (!ag) return;
  if (a->_hasPath && !a->_stopped && !a->_arrived && ag->state == DT_CROWDAGENT_STATE_WALKING) {
    const unsigned char state = ag->targetState;
    if (state == DT_CROWDAGENT_TARGET_FAILED) {
      a->ClearPath();
      // Set after the path is cleared, so that Invalid is the status left to read.
      a->_pathStatus = NavMeshPathStatus::Invalid;
    } else if (state == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getLastPoly() != a->_destinationRef &&
               !a->_retargeted) {
      // Detour's partial path ends where its search happened to come closest; head instead for the
      // reachable point nearest to the target.
      a->_retargeted = true;
      unsigned int ref = 0;
      Vector3 point;
      if (NearestReachable(ag->corridor.getFirstPoly(), ToVector(ag->npos), a->_destination, _impl->Filter(), ref,
                           point) &&
          Vector3::Distance(point, ToVector(ag->corridor.getTarget())) > 1e-3f) {
        // Goes to the crowd directly because RequestPath would clear `_retargeted`. `_destination`
        // and its reference stay as asked, so the path keeps reporting Partial.
        _impl->crowd->RequestMoveTarget(a->_crowdIndex, ref, Vec(point));
        a->_pathStatus = NavMeshPathStatus::Partial;
        WriteTransform(a, dt);
        return;
      }
    }
    if (a->_hasPath && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
      // From here PreStep may steer the agent, and RemainingDistance gives a real figure.
      a->_pathReady = true;
      a->_pathEnd = ToVector(ag->corridor.getTarget());
      a->_pathStatus =
          ag->corridor.getLastPoly() == a->_destinationRef ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    }
    const bool approaching = state == DT_CROWDAGENT_TARGET_VELOCITY && a->_approaching;
    if (a->_hasPath && a->_pathReady && (state == DT_CROWDAGENT_TARGET_VALID || approaching)) {
      const Vector3 pos = ToVector(ag->npos);
      const float s = a->_stoppingDistance;
      const float gap = Vector3::Distance(pos, a->_pathEnd) - s;
      // At speed 5 and a step of 0.02 the first test passes within 0.05 of the circle. The second
      // passes when the way left along the approach direction is no more than the stopping
      // distance, such as 0.9 left with 1.0 to keep.
      if (approaching &&
          (gap <= 0.5f * a->_speed * dt || Vector3::Dot(Flat(a->_pathEnd - pos), a->_approachDir) <= s)) {
        // Within half a full-speed step of the stopping circle, or carried onto or over it (the
        // velocity cannot always drop in one step): it ends on it. Braking alone would only creep up
        // on the circle, and a push from Move could hold it short.
        _impl->crowd->MovePosition(a->_crowdIndex, Vec(a->_pathEnd - a->_approachDir * s), _impl->query.get());
        Arrive(a);
      } else if (gap <= kArriveSlack) {
        Arrive(a);
      }
    }
    // Comes after the arrival check so the figure reflects it; for an agent still walking it also
    // stores the corners for the next PreStep.
    UpdateRemaining(a);
  }
  WriteTransform(a, dt);
}

void NavMeshWorld::UpdateRemaining(NavMeshAgent* a) {
  CrowdAgent* ag = _impl->Agent(a);
  if (!ag || !a->_hasPath || !a->_pathReady) return;
  // On the last straight stretch the direct distance is the path's length.
  if (a->_arrived || a->_approaching) {
    a->_remaining = Vector3::Distance(ToVector(ag->npos), a->_pathEnd);
    return;
  }
  // Only a planned corridor holds the path; while a plan is redone the last figure stands.
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
  float verts[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  int dropped = 0;
  const int n = navigation::CorridorCorners(ag->corridor, *_impl->query, verts, flags, polys, kMaxCorners, &dropped);
  // The crowd steers the next step by the first of these corners, as many as its own shorter walk
  // would have found; the arrival check before it looks at the first few too.
  const int steer = std::clamp(DT_CROWDAGENT_MAX_CORNERS - dropped, 0, n);
  // The corners are written into the crowd agent itself to spare the crowd a second walk. With a
  // limit of 4, 6 corners found and 1 dropped, 3 are copied.
  std::memcpy(ag->cornerVerts, verts, sizeof(float) * 3 * static_cast<size_t>(steer));
  std::memcpy(ag->cornerFlags, flags, static_cast<size_t>(steer));
  std::memcpy(ag->cornerPolys, polys, sizeof(dtPolyRef) * static_cast<size_t>(steer));
  ag->ncorners = steer;
  _impl->crowd->KeepCorners(a->_crowdIndex);
  NavMeshAgent::CornerCache& kept = a->_corners;
  // More corners may be measured than kept: with legs 2, 3, 4, 1, 5 and a limit of 4, the kept
  // length is 10 while the full distance is 15.
  kept.count = std::min(n, static_cast<int>(DT_CROWDAGENT_MAX_CORNERS));
  kept.end = kept.count > 0 && (flags[kept.count - 1] & DT_STRAIGHTPATH_END);
  Vector3 at = ToVector(ag->npos);
  float distance = 0;
  for (int i = 0; i < n; ++i) {
    const Vector3 corner = ToVector(&verts[i * 3]);
    distance += Vector3::Distance(at, corner);
    at = corner;
    if (i + 1 == kept.count) kept.length = distance;
  }
  if (kept.count == 0) kept.length = 0;
  // Step and mesh serial stamp the cache, so CornersKept can tell when it is stale.
  kept.step = _stepCount;
  kept.mesh = _meshSerial;
  // The walk ended short of the path's end, so the rest is taken as a straight line, which can be
  // less than the true way.
  if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END))
    distance += Vector3::Distance(at, ToVector(ag->corridor.getTarget()));
  a->_remaining = distance;
}

bool NavMeshWorld::CornersKept(const NavMeshAgent* a) const {
  // Kept by the step just before this one, and the corridor is as that step left it.
  const NavMeshAgent::CornerCache& kept = a->_corners;
  // A cache that was never filled has step 0. Without the first test it would pass for current in
  // step 1, as 0 + 1 equals 1.
  return kept.step != 0 && kept.step + 1 == _stepCount && kept.mesh == _meshSerial &&
         _impl->crowd->CornersCurrent(a->_crowdIndex);
}

// Ends the movement but not the path: `_hasPath` stays set. The agent must hold a crowd slot.
void NavMeshWorld::Arrive(NavMeshAgent* a) {
  CrowdAgent* ag = _impl->Agent(a);
  Halt(*_impl->crowd, a->_crowdIndex, *ag);
  a->_arrived = true;
  a->_approaching = false;
}

void NavMeshWorld::WriteTransform(NavMeshAgent* a, float dt) {
  const CrowdAgent* ag = _impl->Agent(a);
  Transform* t = a->transform();
  // Both are read before either is written, and written together: one matrix rebuild, not two.
  bool turn = false;
  Quaternion rotation;
  if (a->_updateRotation) {
    const Vector3 v = Flat(ToVector(ag->vel));
    // Below a speed of 0.001 the velocity gives no dependable heading, so the rotation is kept.
    if (v.sqrMagnitude() > 1e-6f) {
      // Turns by at most the angular speed times the step: 120 with 0.02 allows 2.4 degrees.
      rotation = Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(v), a->_angularSpeed * dt);
      turn = true;
    }
  }
  if (a->_updatePosition) {
    const Vector3 p = ToVector(ag->npos);
    // An unchanged position is not written, so a standing agent leaves its transform alone.
    if (p == t->position()) {
      if (turn) t->SetRotation(rotation);
    } else if (turn) {
      t->SetPositionAndRotation(p, rotation);
    } else {
      t->SetPosition(p);
    }
    // A root's position is what was written (read back, it would rebuild the matrix just dirtied);
    // below a parent it is read back through the parent's transform.
    a->_lastWritten = t->parent() ? t->position() : p;
  } else if (turn) {
    t->SetRotation(rotation);
  }
}

// ---- queries

bool NavMeshWorld::Sample(const Vector3& p, const Vector3& halfExtents, int32_t areaMask, unsigned int& ref,
                          Vector3& point) const {
  if (!_impl->query || !Finite(p)) return false;
  dtQueryFilter filter;
  // Area bits are matched directly against the polygons' flags, and only the low 16 count: a mask
  // of -1 becomes 0xffff and admits polygons with any flag set.
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
  dtPolyRef found = 0;
  float nearest[3];
  // Detour reports success even when the box holds no polygon, and then gives reference 0, hence
  // the second test. The outputs are written only on a hit.
  if (dtStatusFailed(_impl->query->findNearestPoly(Vec(p), Vec(halfExtents), &filter, &found, nearest)) || !found)
    return false;
  ref = found;
  point = ToVector(nearest);
  return true;
}

bool NavMeshWorld::NearestReachable(unsigned int from, const Vector3& fromPos, const Vector3& target,
                                    const dtQueryFilter* filter, unsigned int& ref, Vector3& point) const {
  constexpr int kMaxPolys = 1024;
  std::vector<dtPolyRef> polys(kMaxPolys);
  int count = 0;
  // A circle that takes in the whole mesh: every polygon connected to the start.
  const float radius = Vector3::Distance(fromPos, target) + Vector3::Distance(_impl->boundsMin, _impl->boundsMax);
  // The status is not needed: `count` starts at 0, and a full buffer still holds usable polygons.
  // At most 1024 are looked at.
  _impl->query->findPolysAroundCircle(from, Vec(fromPos), radius, filter, polys.data(), nullptr, nullptr, &count,
                                      kMaxPolys);
  float best = Mathf::Infinity;
  for (int i = 0; i < count; ++i) {
    float closest[3];
    if (dtStatusFailed(_impl->query->closestPointOnPoly(polys[static_cast<size_t>(i)], Vec(target), closest, nullptr)))
      continue;
    const float d = (ToVector(closest) - target).sqrMagnitude();
    // Strictly less, so the first of equally near polygons wins.
    if (d < best) {
      best = d;
      ref = polys[static_cast<size_t>(i)];
      point = ToVector(closest);
    }
  }
  // False when no candidate gave a point; `ref` and `point` are then untouched.
  return best < Mathf::Infinity;
}

bool NavMeshWorld::SampleForAgent(const NavMeshAgent* agent, const Vector3& p, unsigned int& ref,
                                  Vector3& point) const {
  const float range = NavMeshAgent::kPlacementRange;
  // Searches at least 0.5 up and down, more for tall agents, and a fixed range sideways.
  return Sample(p, {range, std::max(agent->height(), 0.5f), range}, NavMesh::AllAreas, ref, point);
}

bool NavMeshWorld::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int32_t areaMask) const {
  hit = NavMeshHit{};
  // The comparison is negated to turn away NaN along with negative distances.
  if (!_impl->query || !Finite(p) || !(maxDistance >= 0)) return false;
  // An unbounded search still needs a finite box: one that reaches every corner of the mesh.
  const Vector3 mid = (_impl->boundsMin + _impl->boundsMax) * 0.5f;
  const float reach = Vector3::Distance(p, mid) + Vector3::Distance(_impl->boundsMin, _impl->boundsMax) + 1.0f;
  const float half = std::min(maxDistance, reach);
  unsigned int ref = 0;
  Vector3 point;
  if (!Sample(p, {half, half, half}, areaMask, ref, point)) return false;
  const float distance = Vector3::Distance(p, point);
  // The search box reaches past the distance asked for: with a half size of 1 its corners are
  // about 1.73 away.
  if (distance > maxDistance) return false;
  unsigned char area = 0;
  _impl->mesh->getPolyArea(ref, &area);
  hit.position = point;
  hit.distance = distance;
  // The area number as a single bit, in the form area masks use: area 3 gives 8.
  hit.mask = static_cast<int32_t>(1u << area);
  hit.hit = true;
  return true;
}

bool NavMeshWorld::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int32_t areaMask) const {
  // Done first, so a failed call does not leave the corners of an earlier path.
  path.ClearCorners();
  const float range = NavMesh::kEndSearchRange;
  unsigned int startRef = 0, endRef = 0;
  Vector3 start, end;
  if (!Sample(from, {range, range, range}, areaMask, startRef, start) ||
      !Sample(to, {range, range, range}, areaMask, endRef, end))
    return false;
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
  constexpr int kMaxPolys = 256;
  dtPolyRef polys[kMaxPolys];
  int count = 0;
  if (dtStatusFailed(
          _impl->query->findPath(startRef, endRef, Vec(start), Vec(end), &filter, polys, &count, kMaxPolys)) ||
      count == 0)
    return false;
  // Detour also succeeds with a path that stops short, so the last polygon decides. A route cut
  // off at 256 polygons counts as incomplete too.
  const bool complete = polys[count - 1] == endRef;
  if (!complete) {
    unsigned int nearRef = 0;
    if (!NearestReachable(startRef, start, end, &filter, nearRef, end) ||
        dtStatusFailed(
            _impl->query->findPath(startRef, nearRef, Vec(start), Vec(end), &filter, polys, &count, kMaxPolys)) ||
        count == 0)
      return false;
  }
  float verts[kMaxPolys * 3];
  int corners = 0;
  if (dtStatusFailed(_impl->query->findStraightPath(Vec(start), Vec(end), polys, count, verts, nullptr, nullptr,
                                                    &corners, kMaxPolys)) ||
      corners == 0)
    return false;
  for (int i = 0; i < corners; ++i) path.corners.push_back(ToVector(&verts[i * 3]));
  path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  return true;
}

// ---- the facade

bool NavMesh::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
  const NavMeshWorld* nav = World::Current().FindService<NavMeshWorld>();
  // Without a navigation service in the current world the query fails like a miss, with the result
  // reset.
  if (!nav) {
    hit = NavMeshHit{};
    return false;
  }
  return nav->SamplePosition(p, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int32_t areaMask) {
  const NavMeshWorld* nav = World::Current().FindService<NavMeshWorld>();
  if (!nav) {
    path.ClearCorners();
    return false;
  }
  return nav->CalculatePath(from, to, path, areaMask);
}

}  // namespace engine
