/*
 * Splits gathering between OnRun, which ticks a timer and starts swings, and the timer's callback,
 * which refreshes the target, the arrival flag and the facing. A swing therefore relies on an
 * arrival flag that may be as old as one check period. OnEnter changes the agent's stopping
 * distance and the worker's tool, the callback changes who controls rotation, and OnExit undoes
 * all of it.
 */
#include "Scripts/Minions/States/GatherResourcesState.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMesh.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Units/Tools/Tool.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Minions::States {

GatherResourcesState::GatherResourcesState(Minion& minion) : _minion(&minion) {
  const Minion_Config* config = minion.MinionConfig();
  // The callback captures this, so a copied or moved state would hold a timer that still calls the
  // old object.
  _checkDistanceTimer = Core::Components::Timer([this] { CheckDistanceToTarget(); },
                                                config ? config->CheckDistanceCooldown() : 0.5f);
}

Sources::Source* GatherResourcesState::CurrentTarget() const { return _currentTarget.Get(); }

void GatherResourcesState::OnEnter() {
  _currentTarget = _minion->TargetSource();
  Units::UnitAgent& agent = _minion->Agent();
  _stoppingDistance = agent.GetStoppingDistance();
  const Minion_Config* config = _minion->MinionConfig();
  agent.SetStoppingDistance(config ? config->DistanceToGather() : 0.75f);
  Sources::Source* target = _currentTarget.Get();
  // Without a source there is no walk and no tool, yet the stopping distance is already replaced;
  // OnExit restores it in this case too.
  if (target == nullptr) return;
  _minion->SetDestination(TargetPosition());
  _minion->UnitTools().ChangeTool(target->ToolTemplate());
}

engine::Vector3 GatherResourcesState::TargetPosition() {
  const Sources::Source* target = _currentTarget.Get();
  // A vanished source leaves the last known position as the answer, so the caller still gets a
  // usable point.
  if (target == nullptr) return _lastTargetPosition;
  const engine::Vector3 position = target->transform()->position();
  engine::NavMeshHit hit;
  // Content places every source beside the mesh; off it, the agent is sent at the source itself.
  _lastTargetPosition =
      engine::NavMesh::SamplePosition(position, hit, engine::Mathf::Infinity, engine::NavMesh::AllAreas) ? hit.position
                                                                                                         : position;
  return _lastTargetPosition;
}

void GatherResourcesState::OnRun() {
  _checkDistanceTimer.Tick(engine::Time::deltaTime());
  if (!_arrived) return;
  Units::Tools::UnitTools& tools = _minion->UnitTools();
  Units::Tools::Tool* tool = tools.CurrentTool();
  // A swing in progress has to finish before the next one starts.
  if (!tools.HasTool() || tool == nullptr || tool->InProgress()) return;
  // The agent's actual speed: its speed setting is the worker's walking speed even while it stands.
  if (_minion->Agent().Velocity().magnitude() > kMaxSwingSpeed) return;
  tool->Execute();
}

void GatherResourcesState::CheckDistanceToTarget() {
  Sources::Source* target = _minion->TargetSource();
  // A destroyed source resolves to null in the reference, so it equals a null target and nothing
  // is sent again.
  if (target != _currentTarget.Get()) {
    _currentTarget = target;
    if (target != nullptr) _minion->SetDestination(TargetPosition());
  }
  const Minion_Config* config = _minion->MinionConfig();
  const float gatherDistance = config ? config->DistanceToGather() : 0.75f;
  const float lookAtDistance = config ? config->DistanceToLookAt() : 1.5f;
  Units::UnitAgent& agent = _minion->Agent();
  // An agent without a path counts as arrived. With the default distance the limit is 0.75 + 0.01
  // = 0.76: a remaining 0.755 has arrived, 0.8 has not.
  _arrived = !agent.HasPath() || agent.RemainingDistance() <= gatherDistance + kArrivalTolerance;

  Units::UnitLookAt& lookAt = _minion->UnitLookAt();
  const engine::Vector3 position = _minion->transform()->position();
  // Distance is measured to the mesh point the worker walks to, while it turns towards the source
  // itself. With the defaults a worker 1.2 away already faces the source but has not arrived.
  if (target != nullptr && engine::Vector3::Distance(position, _lastTargetPosition) <= lookAtDistance) {
    // The agent's own steering would otherwise turn the worker while the look-at does the same.
    agent.DisallowRotation();
    lookAt.SetTargetPosition(target->transform()->position());
    lookAt.SetIsEnabled(true);
  } else {
    agent.AllowRotation();
    lookAt.SetIsEnabled(false);
  }
}

void GatherResourcesState::OnExit() {
  Units::UnitAgent& agent = _minion->Agent();
  agent.AllowRotation();
  agent.SetStoppingDistance(_stoppingDistance);
  _minion->UnitLookAt().SetIsEnabled(false);
  _minion->UnitTools().DisposeTool();
  // On another entry no swing can start until a distance check has set the flag again.
  _arrived = false;
}

}  // namespace Scripts::Minions::States
