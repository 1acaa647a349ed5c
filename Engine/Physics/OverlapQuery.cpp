/*
 * Runs a configured sphere or box overlap around a transform and hands back the colliders found as
 * a view of a reused buffer. Find calls Overlap, then searches ObjectOf and, failing that,
 * BodyObjectOf for each collider. Fields binds the settings directly, bypassing the setters, so
 * Overlap checks the capacity and shape again on each run.
 */
#include "Engine/Physics/OverlapQuery.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

OverlapQuery::OverlapQuery(int capacity) { SetCapacity(capacity); }

void OverlapQuery::SetCapacity(int capacity) {
  if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "An overlap query's capacity must not be negative");
  _capacity = capacity;
}

Vector3 OverlapQuery::worldCenter() const {
  const Transform* point = _overlapPoint.Get();
  return point ? point->TransformPoint(_offset) : Vector3::zero;
}

std::span<Collider*> OverlapQuery::Overlap() {
  const Transform* point = _overlapPoint.Get();
  if (!point) {
    Debug::LogError("OverlapQuery: OverlapPoint is not set (or was destroyed); nothing found");
    return {};
  }
  // Has to come before the casts to size_t below, where -1 would turn into a huge buffer size.
  if (_capacity < 0) {
    Debug::LogError("OverlapQuery: capacity " + std::to_string(_capacity) + " is negative; nothing found");
    return {};
  }
  // Content may set the capacity after construction, so the buffer is sized here, once per change.
  if (_buffer.size() != static_cast<size_t>(_capacity)) _buffer.assign(static_cast<size_t>(_capacity), nullptr);
  const Vector3 center = point->TransformPoint(_offset);
  int count = 0;
  switch (_shape) {
    case Shape::Sphere:
      count = Physics::OverlapSphereNonAlloc(center, _radius, _buffer, _layerMask, _triggerInteraction);
      break;
    case Shape::Box:
      count = Physics::OverlapBoxNonAlloc(center, _halfExtents, _buffer, point->rotation(), _layerMask,
                                          _triggerInteraction);
      break;
    default: throw ArgumentOutOfRangeException("shape");
  }
  // The view covers the first count entries and holds until the buffer is next resized; Find nulls
  // them as it goes.
  return std::span<Collider*>(_buffer.data(), static_cast<size_t>(count));
}

GameObject* OverlapQuery::ObjectOf(const Collider* collider) { return collider->gameObject(); }

GameObject* OverlapQuery::BodyObjectOf(const Collider* collider) {
  const Rigidbody* body = collider->attachedRigidbody();
  // A body on the collider's own object gives null because FindOn has already searched that
  // object.
  if (!body || body->gameObject() == collider->gameObject()) return nullptr;
  return body->gameObject();
}

}  // namespace engine
