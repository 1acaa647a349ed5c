/*
 * Hands the enemy's current damage to the attack visitor of the player it touches.
 */
#include "Scripts/Units/Enemies/DamagePlayerTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Enemies {

void DamagePlayerTrigger::OnTriggerEnter(engine::Collider* other) {
  EnemyUnit* enemy = _enemyUnit.Get();
  // Dying or being removed, it no longer acts.
  if (enemy == nullptr || other == nullptr || enemy->InDestroying()) return;
  engine::GameObject* go = other->gameObject();
  // The player component and the visitor are both looked up on the touched collider's own object,
  // so a collider on another object of the player has no effect here.
  if (go->GetComponent<Player::PlayerUnit>() == nullptr) return;
  auto* visitor = go->GetComponent<Scripts::Attacks::Visitors::Interfaces::IAttackVisitor>();
  if (visitor == nullptr) return;
  visitor->Visit(enemy, enemy->Damage().CurrentValue());
}

}  // namespace Scripts::Units::Enemies
