#pragma once
// OverlapQuery: a sphere or box overlap kept as settings on a component (a declared record field),
// which finds the components of one type among the colliders it touches.
//
// Placement: the shape's centre is overlapPoint->TransformPoint(offset), so the offset is in the
// point's local space and turns (and scales) with it; a box also takes the point's rotation. The
// radius and the half extents are world units.
//
// Find<T>(out) empties out, then runs Physics::OverlapSphere/OverlapBox with the layer mask and
// trigger interaction into a buffer of capacity colliders (default 32, allocated once): colliders
// past the capacity are not looked at. For each collider, in the query's order (registration order),
// it takes the first T on the collider's object, else the first T on the object of the collider's
// attached rigid body. With deduplicate (the default) a component reached through several colliders
// is listed once, where first found. Returns the number found. T may be an interface.
//
// Without an overlap point (never set, or destroyed) Find logs an error naming OverlapPoint and finds
// nothing; an unknown shape value raises ArgumentOutOfRangeException("shape").
//
// out holds raw pointers for the caller's current frame only; nothing is kept between calls.
#include <algorithm>
#include <span>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/Physics.h"

namespace engine {

class OverlapQuery {
 public:
  enum class Shape { Sphere = 0, Box = 1 };
  static constexpr int DefaultCapacity = 32;

  OverlapQuery() = default;
  // Throws ArgumentOutOfRangeException("capacity") when negative.
  explicit OverlapQuery(int capacity);

  Shape shape() const { return _shape; }
  void SetShape(Shape shape) { _shape = shape; }
  // The shape and its size in one call.
  void SetSphere(float radius) {
    _shape = Shape::Sphere;
    _radius = radius;
  }
  void SetBox(const Vector3& halfExtents) {
    _shape = Shape::Box;
    _halfExtents = halfExtents;
  }
  float radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  const Vector3& halfExtents() const { return _halfExtents; }
  void SetHalfExtents(const Vector3& halfExtents) { _halfExtents = halfExtents; }

  Transform* overlapPoint() const { return _overlapPoint.Get(); }
  void SetOverlapPoint(Transform* point) { _overlapPoint = Ref<Transform>(point); }
  const Vector3& offset() const { return _offset; }
  void SetOffset(const Vector3& offset) { _offset = offset; }

  LayerMask layerMask() const { return _layerMask; }
  void SetLayerMask(LayerMask mask) { _layerMask = mask; }
  QueryTriggerInteraction triggerInteraction() const { return _triggerInteraction; }
  void SetTriggerInteraction(QueryTriggerInteraction qti) { _triggerInteraction = qti; }

  int capacity() const { return _capacity; }
  // Throws ArgumentOutOfRangeException("capacity") when negative.
  void SetCapacity(int capacity);
  bool deduplicate() const { return _deduplicate; }
  void SetDeduplicate(bool value) { _deduplicate = value; }

  // Where the shape is centred now; zero without an overlap point.
  Vector3 worldCenter() const;

  template <class T>
  int Find(std::vector<T*>& out) {
    out.clear();
    const std::span<Collider*> hits = Overlap();
    for (Collider*& collider : hits) {
      T* found = FindOn<T>(collider);
      collider = nullptr;  // the buffer keeps nothing past this call
      if (!found) continue;
      if (_deduplicate && std::find(out.begin(), out.end(), found) != out.end()) continue;
      out.push_back(found);
    }
    return static_cast<int>(out.size());
  }

  template <class V>
  void Fields(V& v) {
    v("shape", _shape);
    v("radius", _radius);
    v("halfExtents", _halfExtents);
    v("overlapPoint", _overlapPoint);
    v("offset", _offset);
    v("layerMask", _layerMask);
    v("triggerInteraction", _triggerInteraction);
    v("capacity", _capacity);
    v("deduplicate", _deduplicate);
  }

 private:
  // The colliders in the shape, at most capacity of them.
  std::span<Collider*> Overlap();
  static GameObject* ObjectOf(const Collider* collider);
  // The object of the collider's attached body when that is another object, else null.
  static GameObject* BodyObjectOf(const Collider* collider);

  template <class T>
  static T* FindOn(const Collider* collider) {
    if (T* found = ObjectOf(collider)->GetComponent<T>()) return found;
    GameObject* body = BodyObjectOf(collider);
    return body ? body->GetComponent<T>() : nullptr;
  }

  Shape _shape = Shape::Sphere;
  float _radius = 1;
  Vector3 _halfExtents{0.5f, 0.5f, 0.5f};
  Ref<Transform> _overlapPoint;
  Vector3 _offset;
  LayerMask _layerMask = Physics::AllLayers;
  QueryTriggerInteraction _triggerInteraction = QueryTriggerInteraction::UseGlobal;
  int _capacity = DefaultCapacity;
  bool _deduplicate = true;
  std::vector<Collider*> _buffer;  // sized to the capacity on first use
};

}  // namespace engine
