#include "Scripts/Markers/MarkersTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Markers/DirectionArrow.h"

namespace Scripts::Markers {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<DirectionArrow>("DirectionArrow");
}

}  // namespace Scripts::Markers
