#pragma once

// The agents that walk one navigation mesh, stepped together: their path requests, steering along
// their corridors, the pushes that part agents who touch, and movement along the surface.
//
// Agent records are plain `CrowdAgent`s (corridor, position, velocities, the corners steered to, the
// move request), so callers read and adjust them directly; this class owns how they change. They take
// the navigation library's states, target states, update flags and parameter block. Velocity-sampling
// avoidance and separation are not done: neighbours serve only to push agents apart.
//
// The corners of a step are found once per agent. A caller that walks an agent's corridor after the
// step (for the distance left, say) may hand the first of those corners back through `KeepCorners`;
// the next step steers by them when nothing has changed the corridor since.

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::navigation {

// The corners of a corridor from its position on: the straight path through its polygons, at most `max`
// points of it, less the leading ones the agent already stands on (`*dropped` of them, when given).
int CorridorCorners(const dtPathCorridor& corridor, const dtNavMeshQuery& query, float* verts, unsigned char* flags,
                    dtPolyRef* polys, int max, int* dropped = nullptr);

// One agent. The fields a step reads for every agent come first, so that its passes over the crowd
// read as few cache lines as they can.
struct CrowdAgent {
  float npos[3] = {};  // where the agent is
  float vel[3] = {};   // how it moves
  float dvel[3] = {};  // how it wants to move
  float nvel[3] = {};  // how it tries to move this step
  float disp[3] = {};  // a push being summed
  unsigned char state = DT_CROWDAGENT_STATE_INVALID;
  unsigned char targetState = DT_CROWDAGENT_TARGET_NONE;
  bool active = false;
  bool targetReplan = false;  // the request redoes a plan, keeping to the old path where it can
  int nneis = 0;
  dtCrowdNeighbour neis[DT_CROWDAGENT_MAX_NEIGHBOURS] = {};
  dtCrowdAgentParams params{};
  float desiredSpeed = 0;
  float topologyOptTime = 0;
  float targetReplanTime = 0;  // since the request was last planned
  dtPolyRef targetRef = 0;
  float targetPos[3] = {};  // the target point, or the velocity of a velocity request
  dtPathQueueRef targetPathqRef = DT_PATHQ_INVALID;
  int ncorners = 0;
  float cornerVerts[DT_CROWDAGENT_MAX_CORNERS * 3] = {};
  unsigned char cornerFlags[DT_CROWDAGENT_MAX_CORNERS] = {};
  dtPolyRef cornerPolys[DT_CROWDAGENT_MAX_CORNERS] = {};
  dtPathCorridor corridor;
};

class Crowd {
 public:
  Crowd();
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // False when the memory for `capacity` agents, or the queries, could not be had.
  bool Init(int capacity, float maxAgentRadius, dtNavMesh* mesh);

  // The slot of a new agent at the mesh point nearest `pos`, or -1 when the crowd is full.
  int AddAgent(const float* pos, const dtCrowdAgentParams& params);
  void RemoveAgent(int index);
  void UpdateAgentParameters(int index, const dtCrowdAgentParams& params);
  bool RequestMoveTarget(int index, dtPolyRef ref, const float* pos);
  bool RequestMoveVelocity(int index, const float* vel);
  bool ResetMoveTarget(int index);

  CrowdAgent* Agent(int index);
  const dtQueryFilter* Filter() const { return &_filter; }

  // Moves the agent along the surface towards `pos`, keeping its path.
  void MovePosition(int index, const float* pos, dtNavMeshQuery* query);

  // The agent's corner fields now hold CorridorCorners of its corridor as it stands, limited to
  // DT_CROWDAGENT_MAX_CORNERS points.
  void KeepCorners(int index);
  // True while the corners handed in by KeepCorners still belong to the agent's corridor.
  bool CornersCurrent(int index) const;

  void Update(float dt);

 private:
  struct Slot;
  bool Valid(int index) const;
  void Changed(int index);
  void CheckPaths(float dt);
  void UpdateRequests();
  void OptimiseTopology(float dt);
  void FindNeighbours();
  void Steer();
  void Integrate(float dt);
  void PushApart();
  void MoveAlongSurface();

  int _capacity = 0;
  float _placement[3] = {};
  std::unique_ptr<CrowdAgent[]> _agents;
  std::vector<Slot> _slots;
  std::vector<int> _active;  // the step's walking agents, in slot order
  dtQueryFilter _filter;
  dtNavMeshQuery* _query = nullptr;
  dtPathQueue _paths;
  std::vector<dtPolyRef> _pathResult;

  // The neighbour grid: agents by the cell of their position, a chain per cell through `_next`.
  float _cellSize = 1;
  std::vector<int> _heads;
  std::vector<uint64_t> _keys;
  std::vector<int> _next;
};

}  // namespace engine::navigation
