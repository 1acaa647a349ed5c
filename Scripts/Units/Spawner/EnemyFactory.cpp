/*
 * Turns an enemy config into an initialised enemy at a given place, using the container to
 * instantiate the config's template. The copy is then checked to be an enemy, its agents are
 * prepared and the config is applied. Callers must expect null for a config that cannot be used.
 */
#include "Scripts/Units/Spawner/EnemyFactory.h"

#include "Engine/Core/Debug.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitAgent.h"

namespace Scripts::Units::Spawner {

EnemyUnit* EnemyFactory::Create(Base::Configs::EnemyConfig* config, const engine::Vector3& position,
                                const engine::Quaternion& rotation) {
  // A null config and a config without a template take the same error path.
  Base::Unit* unitTemplate = config ? config->Template() : nullptr;
  if (unitTemplate == nullptr) {
    engine::Debug::LogError("EnemyFactory: the enemy config '" + (config ? config->name() : std::string("none")) +
                            "' has no template");
    return nullptr;
  }
  Base::Unit* unit = _resolver->Instantiate(unitTemplate, position, rotation);
  auto* enemy = dynamic_cast<EnemyUnit*>(unit);
  if (enemy == nullptr) {
    engine::Debug::LogError("EnemyFactory: the template of '" + config->name() + "' is not an enemy");
    return nullptr;
  }
  if (UnitAgent* agent = enemy->Agent()) agent->EnableAgent();
  if (engine::NavMeshAgent* navigationAgent = enemy->NavigationAgent()) navigationAgent->Warp(position);
  enemy->ChangeBaseConfig(config);
  // Comes last, once the agents, the position and the config are all in place.
  enemy->Initialize();
  return enemy;
}

}  // namespace Scripts::Units::Spawner
