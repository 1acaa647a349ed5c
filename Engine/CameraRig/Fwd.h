#pragma once
// Forward declarations of the camera rig types.
namespace engine {
struct LensSettings;
struct CameraState;
class VirtualCamera;
class FollowOffset;
class AimOffset;
struct CameraBlendDefinition;
class CameraBrain;
}  // namespace engine
