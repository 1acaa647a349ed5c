/*
 * Static functions for tuning collisions and asking what lies where in the current world. Queries
 * come in two kinds: overlaps, which answer in registration order, and casts, which answer nearest
 * first and measure distance along the normalized direction. Both filter by a layer mask and by
 * how triggers are treated, and neither consults the layer or pair ignores set here, which govern
 * contacts, triggers and character moves.
 */
#pragma once
// Physics: the static face of the current world's PhysicsWorld (rules and orders in PhysicsWorld.h).
#include <limits>
#include <span>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  // Masks hold one bit per layer number, so this is layer 2 alone (value 4), and the default below
  // is every bit except that one. AllLayers has all bits set and so includes layer 2.
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static PhysicsWorld& world();

  // (0, -9.81, 0) in a new world.
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  // What QueryTriggerInteraction::UseGlobal means; true in a new world.
  static bool queriesHitTriggers();
  // Only queries that pass UseGlobal read this; an explicit Ignore or Collide overrides it.
  static void SetQueriesHitTriggers(bool value);
  static bool autoSyncTransforms();
  // While off, queries see shapes as of the last sync, so a moved collider is still found at its
  // old place until SyncTransforms or the next fixed step, which syncs regardless of this setting.
  static void SetAutoSyncTransforms(bool value);
  static void SyncTransforms();

  // Affects which colliders block, touch or trigger each other. A raycast or overlap still finds
  // both; use its layerMask to leave them out.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The pair is looked up with its two handles in sorted order, so (a, b) and (b, a) mean the same
  // pair.
  static void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* a, const Collider* b);

  // The default mask is AllLayers, unlike the casts and CheckSphere, so this also finds colliders
  // on the layer that raycasts skip.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Returns how many slots were written, never more than results.size(). Colliders that do not fit
  // are dropped without notice, and slots past the count keep their old contents.
  static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion::identity,
                                           int layerMask = AllLayers,
                                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation = Quaternion::identity, int layerMask = AllLayers,
                                QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const Vector3& center, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

  // The direction need not be unit length; a zero direction hits nothing.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Sorted by distance, with ties in registration order.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // The same along a ray (a camera's screen ray, say).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // When results is too short it receives the nearest hits, since the list is sorted before it is
  // cut.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // A sphere of radius swept from origin; hit.point is on the collider, hit.distance how far the
  // sphere's centre travelled.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
