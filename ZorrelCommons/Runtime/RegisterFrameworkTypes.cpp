#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/Commons/EZLoop.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/UtilsTypes.h"

namespace ZorrelCommons::Runtime {

void RegisterFrameworkTypes(engine::TypeRegistry& registry) {
  ZorrelCore::Utils::RegisterUtilsTypes(registry);
  registry.Component<ZorrelCore::EZTween::Commons::EZLoop>("EZLoop");
  registry.Component<Vibration::ServiceVibration>("ServiceVibration");
}

}  // namespace ZorrelCommons::Runtime
