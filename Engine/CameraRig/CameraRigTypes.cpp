/*
 * Adds the four rig components to the type registry. A content file naming an unregistered
 * component type is refused, so a new rig component needs a line here.
 */
#include "Engine/CameraRig/CameraRigTypes.h"

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/TypeRegistry.h"

namespace engine {

void RegisterCameraRigTypes(TypeRegistry& reg) {
  reg.Component<VirtualCamera>("VirtualCamera");
  reg.Component<FollowOffset>("FollowOffset");
  reg.Component<AimOffset>("AimOffset");
  reg.Component<CameraBrain>("CameraBrain");
}

}  // namespace engine
