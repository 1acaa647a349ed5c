#include "Scripts/Sieges/SiegesTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Sieges/DemonstrateFirstStealing.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"

namespace Scripts::Sieges {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Asset<EnemySiegePreset>("EnemySiegePreset");
  registry.Component<DemonstrateFirstStealing>("DemonstrateFirstStealing");
  registry.Component<InvokeEnemySiege>("InvokeEnemySiege");
}

}  // namespace Scripts::Sieges
