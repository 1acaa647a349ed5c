/*
 * Applies timed impacts to an enemy and takes them back when their time is up. ApplyImpact adds a
 * request and a speed modifier, Update counts the time down and Revert removes the modifier and
 * the effect. At most one slow-down request exists at a time, and one modifier object is reused
 * for it.
 */
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"

#include <algorithm>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitAgent.h"

namespace Scripts::Units::Enemies::Impacts {

ImpactRequest* EnemyImpactsManager::Find(ImpactType type) {
  for (ImpactRequest& request : _impactRequests)
    if (request.ImpactType == type) return &request;
  return nullptr;
}

bool EnemyImpactsManager::HasSlowDown() const {
  return std::any_of(_impactRequests.begin(), _impactRequests.end(),
                     [](const ImpactRequest& request) { return request.ImpactType == ImpactType::SlowDown; });
}

// Changing the modifiers does not reach the agent by itself, so this must follow each change to
// them.
void EnemyImpactsManager::UpdateAgentSpeed() {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr) return;
  if (UnitAgent* agent = enemy->Agent()) agent->SetSpeed(enemy->Speed().CurrentValue());
}

void EnemyImpactsManager::ApplyImpact(const SlowDown& slowDown) {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr || !enemy->Health().IsAlive()) return;
  // Done before the search for a running request, so a repeated hit brings its own multiplier as
  // well.
  _slowDownModifier->ChangeModifier(slowDown.Multiplier);
  if (ImpactRequest* running = Find(ImpactType::SlowDown)) {
    // The time is replaced, not added: with 1 second left, a new hit of 3 gives 3 and one of 0.5
    // gives 0.5. The effect already playing is kept.
    running->Duration = slowDown.Duration;
    UpdateAgentSpeed();
    return;
  }
  ImpactRequest request{ImpactType::SlowDown, slowDown.Duration, {}};
  if (engine::ParticleSystem* effectTemplate = slowDown.Effect.Get()) {
    engine::ParticleSystem* effect = engine::Instantiate(effectTemplate, enemy->transform());
    effect->Play();
    engine::Transform* effectTransform = effect->transform();
    effectTransform->SetLocalPosition(effectTransform->localPosition() + slowDown.EffectOffset);
    request.Effect = effect;
  }
  _impactRequests.push_back(request);
  enemy->Speed().SpeedModifiers().push_back(_slowDownModifier);
  UpdateAgentSpeed();
}

// The requests stay in the list, so Update goes on counting them down and reverts the speed as
// usual.
void EnemyImpactsManager::DestroyEffects() {
  for (ImpactRequest& request : _impactRequests)
    if (engine::ParticleSystem* effect = request.Effect.Get()) engine::Object::Destroy(effect->gameObject());
}

void EnemyImpactsManager::Revert(const ImpactRequest& request) {
  switch (request.ImpactType) {
    case ImpactType::SlowDown:
      if (EnemyUnit* enemy = _enemyUnit.Get()) {
        auto& modifiers = enemy->Speed().SpeedModifiers();
        std::erase(modifiers, std::static_pointer_cast<Abilities::Modifiers::Modifier>(_slowDownModifier));
        UpdateAgentSpeed();
      }
      break;
  }
  if (engine::ParticleSystem* effect = request.Effect.Get()) engine::Object::Destroy(effect->gameObject());
}

void EnemyImpactsManager::Update() {
  const float deltaTime = engine::Time::deltaTime();
  for (size_t i = 0; i < _impactRequests.size();) {
    ImpactRequest& request = _impactRequests[i];
    request.Duration -= deltaTime;
    if (request.Duration > 0) {
      ++i;
      continue;
    }
    // Copied before the erase, after which the reference would no longer name this request.
    const ImpactRequest ended = request;
    // The index stays as it is, because the next request moves into the freed place.
    _impactRequests.erase(_impactRequests.begin() + static_cast<std::ptrdiff_t>(i));
    Revert(ended);
  }
}

}  // namespace Scripts::Units::Enemies::Impacts
