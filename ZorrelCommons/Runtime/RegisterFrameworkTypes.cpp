#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/Camera/CameraState.h"
#include "ZorrelCommons/Runtime/Camera/ComponentCameraZoomArea.h"
#include "ZorrelCommons/Runtime/Camera/LookCameraComponent.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/Camera/ServiceLookCameraSystem.h"
#include "ZorrelCommons/Runtime/Camera/VMFocusCameraState.h"
#include "ZorrelCommons/Runtime/Cutscene/ModelCutscene.h"
#include "ZorrelCommons/Runtime/Input/ServiceInputKey.h"
#include "ZorrelCommons/Runtime/Input/ServiceInputTouch.h"
#include "ZorrelCommons/Runtime/Input/VMTouchInputLocker.h"
#include "ZorrelCommons/Runtime/TransientLabel/ServiceTransientLabelSystem.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerArea.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerInvoker.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/Commons/EZLoop.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ViewModelTypes.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/UtilsTypes.h"

namespace ZorrelCommons::Runtime {

void RegisterFrameworkTypes(engine::TypeRegistry& registry) {
  ZorrelCore::Utils::RegisterUtilsTypes(registry);
  registry.Component<ZorrelCore::EZTween::Commons::EZLoop>("EZLoop");
  registry.Component<Vibration::ServiceVibration>("ServiceVibration");
  ZorrelCore::MVVM::ViewModels::RegisterViewModelTypes(registry);
  registry.Component<Camera::ServiceCamera>("ServiceCamera");
  registry.Component<Camera::CameraState>("CameraState");
  registry.Component<Camera::ComponentCameraZoomArea>("ComponentCameraZoomArea");
  registry.Component<Camera::VMFocusCameraState>("VMFocusCameraState");
  registry.Component<Camera::ServiceLookCameraSystem>("ServiceLookCameraSystem");
  registry.Component<Camera::LookCameraComponent>("LookCameraComponent");
  registry.Component<Cutscene::ModelCutscene>("ModelCutscene");
  registry.Component<TransientLabel::ServiceTransientLabelSystem>("ServiceTransientLabelSystem");
  registry.Component<Input::ServiceInputTouch>("ServiceInputTouch");
  registry.Component<Input::VMTouchInputLocker>("VMTouchInputLocker");
  registry.Component<Input::ServiceInputKey>("ServiceInputKey");
  registry.Component<Triggers::TriggerArea>("TriggerArea");
  registry.Component<Triggers::TriggerInvoker>("TriggerInvoker");
}

}  // namespace ZorrelCommons::Runtime
