#pragma once
// Forward declarations of the physics types, so that headers stay light.
namespace engine {
class Collider;
class SphereCollider;
class BoxCollider;
class CapsuleCollider;
class CharacterController;
class Rigidbody;
class SpringJoint;
class Cloth;
class Physics;
class PhysicsWorld;
class OverlapQuery;
struct LayerMask;
struct RaycastHit;
struct Collision;
enum class QueryTriggerInteraction;
enum class ForceMode;
enum class CollisionFlags;
}  // namespace engine
