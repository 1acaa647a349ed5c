#pragma once
// NavMeshWorld: the world's navigation mesh, its query object and the crowd of agents, made on first
// use. NavMesh, NavMeshSurface, NavMeshAgent and NavMeshObstacle are the faces of it; the rules they
// follow are written in their headers.
//
// One step a frame, in the LoopPhase::Animation hook:
//   1. pending builds: a background build that is due replaces the mesh; surface updates asked for,
//      then one re-carve if an obstacle changed (each on the frame, or started in the background)
//   2. every agent in enable order: parameters pushed to the crowd, a transform moved by other code
//      taken up, arrival checked, the last straight stretch steered
//   3. the crowd moves (scaled delta time; skipped at 0)
//   4. every agent in enable order: path results read, arrival checked, transform written
// The crowd grows (it is made again with twice the room) when more agents are enabled than it holds.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/Fwd.h"
#include "Engine/Navigation/NavMeshBuilder.h"

class dtQueryFilter;

namespace engine {

class NavMeshWorld : public WorldService {
 public:
  explicit NavMeshWorld(World& world);
  ~NavMeshWorld() override;

  bool hasNavMesh() const;
  // The surface whose build is the current mesh; null when there is none.
  NavMeshSurface* owner() const;
  // Agents enabled, in the order they step.
  int agentCount() const { return static_cast<int>(_agents.size()); }

 private:
  friend class NavMesh;
  friend class NavMeshSurface;
  friend class NavMeshAgent;
  friend class NavMeshObstacle;
  struct Impl;
  struct Saved;

  void Step();
  void RunPendingBuilds();
  // A build on the frame by surface: a background build of it still running is out of date.
  void BuildingNow(NavMeshSurface* surface);
  // False while another background build runs.
  bool StartBackgroundBuild(NavMeshSurface* surface, std::shared_ptr<NavMeshUpdateOperation> op);
  void FinishBackgroundBuild();
  bool backgroundBuildRunning() const;
  // Makes mesh the world's (null: none) and returns its serial (0 for none).
  uint64_t Install(NavMeshSurface* owner, navigation::NavMeshPtr mesh, float agentRadius);
  void Uninstall(NavMeshSurface* owner);
  std::shared_ptr<NavMeshUpdateOperation> RequestUpdate(NavMeshSurface* surface);
  void ObstacleChanged(NavMeshObstacle* obstacle, bool carves, bool boxChanged);
  uint64_t meshSerial() const { return _meshSerial; }

  // Agents
  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);
  bool Place(NavMeshAgent* agent, const Vector3& position);
  void Remove(NavMeshAgent* agent);
  std::vector<Saved> Snapshot();
  void Restore(const std::vector<Saved>& saved);
  void GrowCrowd();
  void PushParams(NavMeshAgent* agent);
  void SpeedChanged(NavMeshAgent* agent);
  bool SetDestination(NavMeshAgent* agent, const Vector3& target);
  bool RequestPath(NavMeshAgent* agent);
  void SetStopped(NavMeshAgent* agent, bool stopped);
  void ResetPath(NavMeshAgent* agent);
  bool Warp(NavMeshAgent* agent, const Vector3& position);
  void Move(NavMeshAgent* agent, const Vector3& offset);
  float RemainingDistance(const NavMeshAgent* agent) const;
  bool PathPending(const NavMeshAgent* agent) const;
  Vector3 Velocity(const NavMeshAgent* agent, bool desired) const;
  Vector3 AgentPosition(const NavMeshAgent* agent) const;
  bool OnMesh(const NavMeshAgent* agent) const;
  void PreStep(NavMeshAgent* agent, float dt);
  void Approach(NavMeshAgent* agent, float dt);
  void PostStep(NavMeshAgent* agent, float dt);
  void UpdateRemaining(NavMeshAgent* agent);
  bool CornersKept(const NavMeshAgent* agent) const;
  void Arrive(NavMeshAgent* agent);
  void WriteTransform(NavMeshAgent* agent, float dt);

  // Queries
  bool Sample(const Vector3& p, const Vector3& halfExtents, int32_t areaMask, unsigned int& ref, Vector3& point) const;
  // The point nearest to target of the mesh that can be reached from the polygon `from`.
  bool NearestReachable(unsigned int from, const Vector3& fromPos, const Vector3& target, const dtQueryFilter* filter,
                        unsigned int& ref, Vector3& point) const;
  bool SampleForAgent(const NavMeshAgent* agent, const Vector3& p, unsigned int& ref, Vector3& point) const;
  bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int32_t areaMask) const;
  bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int32_t areaMask) const;

  World& _world;
  std::unique_ptr<Impl> _impl;
  int _hook = 0;
  Ref<NavMeshSurface> _owner;
  uint64_t _meshSerial = 0;
  uint64_t _nextSerial = 0;
  std::vector<Ref<NavMeshAgent>> _agents;
  struct PendingUpdate {
    Ref<NavMeshSurface> surface;
    std::shared_ptr<NavMeshUpdateOperation> op;
  };
  std::vector<PendingUpdate> _pendingUpdates;
  bool _recarve = false;
  uint64_t _stepCount = 0;
  float _neighbourReach = 1.0f;
};

}  // namespace engine
