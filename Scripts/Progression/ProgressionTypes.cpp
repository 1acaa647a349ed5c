#include "Scripts/Progression/ProgressionTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Progression/SaveSystem.h"

namespace Scripts::Progression {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Asset<SaveKey>("SaveKey");
  registry.Component<SaveSystem>("SaveSystem");
}

}  // namespace Scripts::Progression
