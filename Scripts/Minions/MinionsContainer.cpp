/*
 * Creates the bought workers, keeps handles to them and hides or shows them as a group. Creation
 * by resource type first rules out a duplicate, then passes the matching template to the overload
 * that checks the purchase, finds the waiting point and spawns the worker there. The list holds
 * references that may go dead, so every reader resolves them and skips the null ones. Hiding
 * switches the agents off, and showing switches each one on again only when its scale-in has
 * completed.
 */
#include "Scripts/Minions/MinionsContainer.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/UnitAgent.h"

namespace Scripts::Minions {

using Animations::AnimationShortCuts;

MinionsContainer::MinionsContainer(engine::IObjectResolver& objectResolver, MinionAwaitingPoints& minionAwaitingPoints,
                                   const MinionTemplates& minionTemplates)
    : _objectResolver(&objectResolver), _minionAwaitingPoints(&minionAwaitingPoints), _minionTemplates(minionTemplates) {
  _allMinions.reserve(4);
}

std::vector<Minion*> MinionsContainer::AllMinions() const {
  std::vector<Minion*> minions;
  for (const engine::Ref<Minion>& minion : _allMinions)
    if (Minion* m = minion.Get()) minions.push_back(m);
  return minions;
}

void MinionsContainer::Initialize() {
  InstantiateMinion(Money::ResourceType::Wood);
  InstantiateMinion(Money::ResourceType::Gold);
  InstantiateMinion(Money::ResourceType::Berries);
}

Minion* MinionsContainer::InstantiateMinion(Money::ResourceType resourceType) {
  Minion* existing = nullptr;
  if (TryGetMinion(resourceType, existing)) return nullptr;
  return InstantiateMinion(_minionTemplates.GetMinionTemplate(resourceType));
}

// Does not look for an existing worker; only the overload taking a resource type does, so calling
// this one directly can add a second worker of the same kind.
Minion* MinionsContainer::InstantiateMinion(Minion* minionTemplate) {
  if (minionTemplate == nullptr) return nullptr;
  // A template whose config is missing or of another class ends up with a null key and is treated
  // as not bought.
  const auto* config = dynamic_cast<const Minion_Config*>(minionTemplate->Config());
  const Progression::SaveKey* key = config ? config->SaveKey() : nullptr;
  if (key == nullptr || !Progression::GameProgression::IsPurchased(*key)) return nullptr;
  const MinionAwaitingPoints* points = _minionAwaitingPoints.Get();
  // A missing points component and an unset point both give null here and share the error below.
  const engine::Transform* point = points ? points->GetMinionAwaitingPoint(config->ResourceType()) : nullptr;
  if (point == nullptr) {
    engine::Debug::LogError("MinionsContainer: the worker '" + minionTemplate->name() +
                                "' has no waiting point in the scene; it is not made",
                            points);
    return nullptr;
  }
  const engine::Vector3 position = point->position();
  Minion* minion = _objectResolver->Instantiate(minionTemplate, position, engine::Quaternion::identity);
  if (minion == nullptr) return nullptr;
  // The agent is enabled and warped to the waiting point before Initialize, so the worker's own
  // setup starts with its agent already switched on.
  minion->Agent().EnableAgent();
  minion->Agent().TryWarp(position);
  minion->Initialize();
  _allMinions.emplace_back(minion);
  return minion;
}

bool MinionsContainer::TryGetMinion(Money::ResourceType resourceType, Minion*& minion) const {
  for (const engine::Ref<Minion>& handle : _allMinions) {
    Minion* candidate = handle.Get();
    if (candidate != nullptr && candidate->ResourceType() == resourceType) {
      minion = candidate;
      return true;
    }
  }
  minion = nullptr;
  return false;
}

void MinionsContainer::DisableMinions() {
  for (Minion* minion : AllMinions()) {
    minion->Agent().SetStopped(true);
    minion->Agent().DisableAgent();
    // A scale-in still running would switch the agent back on when it completes, so it is killed
    // before the scale-out begins.
    engine::Tween::Kill(minion->transform());
    AnimationShortCuts::DisableAnimation(minion->transform(), 0.3f);
  }
}

void MinionsContainer::EnableMinions() {
  for (Minion* minion : AllMinions()) {
    engine::Tween::Kill(minion->transform());
    // The callback runs about 0.4 s later, when the worker may be gone; a reference can be tested
    // then, a raw pointer could not.
    engine::Ref<Minion> shown(minion);
    AnimationShortCuts::EnableAnimation(minion->transform(), minion->RegularScale(), 0.4f).OnComplete([shown] {
      Minion* back = shown.Get();
      if (back == nullptr) return;
      Units::UnitAgent& agent = back->Agent();
      // The agent must be on before its place on the mesh is checked, and it is released and sent
      // on its way only after any warp.
      agent.EnableAgent();
      if (!agent.IsOnNavigationMesh()) agent.TryWarp(back->transform()->position());
      agent.SetStopped(false);
      back->SetLastDestination();
    });
  }
}

}  // namespace Scripts::Minions
