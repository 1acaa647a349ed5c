#include "Scripts/Splines/SplinesTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Splines/SceneSplines.h"

namespace Scripts::Splines {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<SceneSplines>("SceneSplines");
}

}  // namespace Scripts::Splines
