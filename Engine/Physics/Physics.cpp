/*
 * Forwards the static physics calls to the PhysicsWorld service of the current world, and resolves
 * the objects behind a ray hit or a collision. Settings, ignored pairs and query results therefore
 * belong to whichever world is current when the call is made. The accessors at the end do not go
 * through that service: they start from the collider stored in the hit or collision.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

// Looked up on each call instead of cached, so that a change of current world redirects the next
// call. A reference kept across such a change would still name the earlier world's service.
PhysicsWorld& Physics::world() { return World::Current().Service<PhysicsWorld>(); }

Vector3 Physics::gravity() { return world().gravity(); }
void Physics::SetGravity(const Vector3& g) { world().SetGravity(g); }
bool Physics::queriesHitTriggers() { return world().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { world().SetQueriesHitTriggers(value); }
bool Physics::autoSyncTransforms() { return world().autoSyncTransforms(); }
void Physics::SetAutoSyncTransforms(bool value) { world().SetAutoSyncTransforms(value); }
void Physics::SyncTransforms() { world().SyncTransforms(); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  world().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return world().GetIgnoreLayerCollision(layer1, layer2); }
void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) { world().IgnoreCollision(a, b, ignore); }
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) { return world().GetIgnoreCollision(a, b); }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction qti) {
  return world().OverlapSphere(center, radius, layerMask, qti);
}
// The span's size is the caller's limit: OverlapQuery passes a buffer of its capacity and reads
// back only as many entries as the returned count.
int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction qti) {
  return world().OverlapSphereNonAlloc(center, radius, results, layerMask, qti);
}
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QueryTriggerInteraction qti) {
  return world().OverlapBox(center, halfExtents, orientation, layerMask, qti);
}
// results comes before orientation here, whereas OverlapBox takes orientation third.
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction qti) {
  return world().OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask, qti);
}
bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction qti) {
  return world().CheckSphere(center, radius, layerMask, qti);
}

// The world's Raycast takes the hit by pointer, so this overload passes an address and the one
// without a hit passes null.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti) {
  return world().Raycast(origin, direction, &hit, maxDistance, layerMask, qti);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
  return world().Raycast(origin, direction, nullptr, maxDistance, layerMask, qti);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction qti) {
  return world().RaycastAll(origin, direction, maxDistance, layerMask, qti);
}
// Unpacks the ray so that it shares one path with the origin and direction overloads. The
// direction is passed on as it stands, with no normalising here.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
  return world().Raycast(ray.origin, ray.direction, &hit, maxDistance, layerMask, qti);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
  return world().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, qti);
}
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  return world().RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, qti);
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  return world().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, qti);
}

// The collider is resolved again on each call and a null one is passed on as null, so code that
// stores a hit has to test the result whenever it uses it.
Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

// Null has two meanings: the collider no longer resolves, or it has no attached body. Test the
// collider first where the difference matters.
Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

// This is the collider's own object, which can differ from the object carrying its attached body,
// the case OverlapQuery::BodyObjectOf handles.
GameObject* Collision::gameObject() const {
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

}  // namespace engine
