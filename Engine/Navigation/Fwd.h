#pragma once
// Forward declarations of the navigation types, so that headers stay light.
namespace engine {
class NavMesh;
class NavMeshWorld;
class NavMeshSurface;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSourceBox;
class NavMeshUpdateOperation;
struct NavMeshHit;
struct NavMeshPath;
enum class NavMeshPathStatus;
}  // namespace engine
