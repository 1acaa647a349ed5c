/*
 * Ties each component type to the string that content uses for it.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/UtilsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/DestroyOnAnyKey.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/InjectRandomTemplate.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/OverlayRaycaster.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SafeArea.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

// Content refers to these strings, so renaming one breaks files that still use the old name. A new
// component of this folder needs its own line here to be creatable by name.
void RegisterUtilsTypes(engine::TypeRegistry& registry) {
  registry.Component<InjectRandomTemplate>("InjectRandomTemplate");
  registry.Component<OverlayRaycaster>("OverlayRaycaster");
  registry.Component<SafeArea>("SafeArea");
  registry.Component<DestroyOnAnyKey>("DestroyOnAnyKey");
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
