#include "Scripts/Minions/MinionDropResourcePoints.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Minions/MinionsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"
#include "Scripts/Units/Base/UnitViewManager.h"

namespace Scripts::Minions {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<MinionAwaitingPoints>("MinionAwaitingPoints");
  registry.Component<Minion>("Minion");
  registry.Asset<Minion_Config>("Minion_Config");
  registry.Component<MinionDropResourcePoints>("MinionDropResourcePoints");
}

}  // namespace Scripts::Minions
