#include "Scripts/Sources/SourcesTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"

namespace Scripts::Sources {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<SourcesContainer>("SourcesContainer");
  registry.Component<Source>("Source");
}

}  // namespace Scripts::Sources
