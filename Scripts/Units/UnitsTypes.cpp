/*
 * Links the classes of the units module to the strings that content files use for them, in one
 * pass over the registry it is given. Each entry picks Component or Asset according to the kind of
 * class, passes the class as the template argument and gives its name as text. The includes bring
 * in the class definitions behind those arguments. Nothing is kept here between calls: the whole
 * result lives in the registry.
 */
#include "Scripts/Units/ArrowTriggers/WarehouseArrowTrigger.h"
#include "Scripts/Units/UnitsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/Units/ArrowTriggers/SpawnPointArrowTrigger.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Enemies/DamagePlayerTrigger.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/Enemies/UnitArrivalPoint.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerPickupMagnet.h"
#include "Scripts/Units/Player/PlayerReloadingBar.h"
#include "Scripts/Units/Player/PlayerSpawnPoint.h"
#include "Scripts/Units/Player/PlayerStackMaxDisplay.h"
#include "Scripts/Units/Player/PlayerToolExecution.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/ReloadingAnimationSpeed.h"
#include "Scripts/Units/Player/UiStackMaxDisplay.h"
#include "Scripts/Units/Player/UiStackMaxDisplayRoot.h"
#include "Scripts/Units/Player/WeaponRadiusDisplay.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"
#include "Scripts/Units/Tools/Tool.h"
#include "Scripts/Units/Tools/ToolConfig.h"
#include "Scripts/Units/Tools/ToolView.h"
#include "Scripts/Units/UpdateEnemyMarkersOnEnemyCountChanged.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"

namespace Scripts::Units {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  // The string repeats the class name without its namespaces. Content refers to the string, so
  // renaming a class in code must leave the string alone, or content saved under the old name no
  // longer matches.
  registry.Component<EnemyUnit>("EnemyUnit");
  registry.Component<Enemies::EnemyArrivalPoints>("EnemyArrivalPoints");
  registry.Component<Enemies::UnitArrivalPoint>("UnitArrivalPoint");
  registry.Component<Enemies::EnemyAnimator>("EnemyAnimator");
  registry.Component<Enemies::Impacts::EnemyImpactsManager>("EnemyImpactsManager");
  registry.Component<Enemies::DamagePlayerTrigger>("DamagePlayerTrigger");
  registry.Component<EnemyDirectionArrowVisible>("EnemyDirectionArrowVisible");
  registry.Component<Player::PlayerUnit>("PlayerUnit");
  registry.Component<Player::PlayerAnimator>("PlayerAnimator");
  // Registered as an asset although its neighbours are components: the call follows the kind of
  // class, not the place in the list. A new entry has to make the same choice.
  registry.Asset<Base::Configs::PlayerConfig>("PlayerConfig");
  registry.Component<Player::PlayerSpawnPoint>("PlayerSpawnPoint");
  registry.Component<Player::UiStackMaxDisplayRoot>("UiStackMaxDisplayRoot");
  registry.Component<Spawner::EnemySpawnPoints>("EnemySpawnPoints");
  registry.Component<Spawner::EnemyRunAwayPoints>("EnemyRunAwayPoints");
  registry.Component<Spawner::EnemySpawner>("EnemySpawner");
  registry.Asset<Spawner::SpawnPointKey>("SpawnPointKey");
  registry.Asset<Base::Configs::EnemyConfig>("EnemyConfig");
  registry.Component<Base::UnitView>("UnitView");
  registry.Component<Base::UnitViewManager>("UnitViewManager");
  registry.Component<Tools::Tool>("Tool");
  // Namespaces are lost in the string, so a name has to be unique across Base, Player, Enemies,
  // Spawner, Tools and ArrowTriggers, not just within one of them.
  registry.Component<Spawner::UnitSpawnPoint>("UnitSpawnPoint");
  registry.Component<ArrowTriggers::SpawnPointArrowTrigger>("SpawnPointArrowTrigger");
  // This class declares no Fields of its own, so content does little more than name it; the
  // settings arrive through Construct and the event subscription starts in OnEnable.
  registry.Component<UpdateEnemyMarkersOnEnemyCountChanged>("UpdateEnemyMarkersOnEnemyCountChanged");
  registry.Component<Player::PlayerMarker>("PlayerMarker");
  registry.Component<Player::PlayerPickupMagnet>("PlayerPickupMagnet");
  registry.Component<Player::PlayerToolExecution>("PlayerToolExecution");
  registry.Component<Player::PlayerReloadingBar>("PlayerReloadingBar");
  registry.Component<Player::PlayerStackMaxDisplay>("PlayerStackMaxDisplay");
  registry.Component<Player::UiStackMaxDisplay>("UiStackMaxDisplay");
  registry.Component<Player::ReloadingAnimationSpeed>("ReloadingAnimationSpeed");
  registry.Component<Player::WeaponRadiusDisplay>("WeaponRadiusDisplay");
  // The config is an asset, while the tool and its view are components, so the three go through
  // different calls even though they share the Tools namespace.
  registry.Asset<Tools::ToolConfig>("ToolConfig");
  registry.Component<Tools::ToolView>("ToolView");
  registry.Component<ArrowTriggers::WarehouseArrowTrigger>("WarehouseArrowTrigger");
}

}  // namespace Scripts::Units
