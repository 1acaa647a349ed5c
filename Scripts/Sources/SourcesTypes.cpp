#include "Scripts/Sources/SourceView.h"
#include "Scripts/Sources/SourcesTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Tools/Tool.h"

namespace Scripts::Sources {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<SourcesContainer>("SourcesContainer");
  registry.Component<Source>("Source");
  registry.Component<SourceView>("SourceView");
}

}  // namespace Scripts::Sources
