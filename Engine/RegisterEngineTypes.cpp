// The engine's own content types, module by module: the one place above every module, so that
// Content (which calls this when a world's registry is made) includes none of them.
#include "Engine/CameraRig/CameraRigTypes.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Input/InputTypes.h"
#include "Engine/Navigation/NavigationTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Rendering/RenderingTypes.h"
#include "Engine/UI/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterRenderingTypes(registry);
  RegisterCameraRigTypes(registry);
  RegisterUiTypes(registry);
  RegisterInputTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterNavigationTypes(registry);
}

}  // namespace engine
