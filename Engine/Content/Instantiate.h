#pragma once
// Instantiate: a deep copy of an object tree (a template's dormant tree, or a live object) into the
// running scene.
//
//   Instantiate(original, parent)                      keeps the original's local placement under
//                                                      parent; with no parent the copy is a root of
//                                                      the active scene at the original's world pose
//   Instantiate(original, position, rotation, parent)  world position and rotation given
//
// original may be a GameObject or a component (or a Ref to one): its object and everything below it
// are copied, and the copy's counterpart of original is returned, so Instantiate(heroTemplate) with a
// PlayerUnit* gives the new PlayerUnit. Objects keep their names, active flags, layers, tags, local
// transforms and child order; components are made by the TypeRegistry and get their declared fields
// copied (FieldCopy.h): references into the copied tree point at the new copies, others are kept.
// The copy's Awake and OnEnable run before Instantiate returns, after the whole copy is built, sorted
// by ExecutionOrder (inactive objects wake at their first activation); Start comes in the next frame.
// A component type that is not registered cannot be copied: EngineError naming it, nothing made.
// A transform of a registered kind (TypeRegistry::AddTransformKind: a RectTransform) is copied as that
// kind with its own values; the copy's anchored position then places it in its new parent, unless a
// world pose is given or kept, which wins. A Transform subclass of no registered kind is an EngineError.
#include <type_traits>
#include <vector>

#include "Engine/Content/FieldCopy.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class Scene;

namespace detail {
struct Pose {
  Vector3 position;
  Quaternion rotation;
};
// Copies original's tree; returns the copy of original itself (object or component).
Object* InstantiateObject(Object* original, Transform* parent, const Pose* pose);
// Copies several trees at once (references between them remapped) as roots of scene, keeping their
// local placement. Callbacks run when the caller's activation batch closes.
std::vector<GameObject*> CloneRoots(const std::vector<GameObject*>& roots, Scene* scene, CloneMap& map);

template <class T>
Object* ToObject(T* p) {
  if constexpr (std::is_base_of_v<Object, T>) return const_cast<std::remove_const_t<T>*>(p);
  else return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
}
template <class T>
std::remove_const_t<T>* FromObject(Object* copy) {
  return dynamic_cast<std::remove_const_t<T>*>(copy);
}
}  // namespace detail

template <class T>
std::remove_const_t<T>* Instantiate(T* original, Transform* parent = nullptr) {
  return detail::FromObject<T>(detail::InstantiateObject(detail::ToObject(original), parent, nullptr));
}

template <class T>
std::remove_const_t<T>* Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent = nullptr) {
  const detail::Pose pose{position, rotation};
  return detail::FromObject<T>(detail::InstantiateObject(detail::ToObject(original), parent, &pose));
}

template <class T>
T* Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
  return Instantiate(original.Get(), parent);
}

template <class T>
T* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
  return Instantiate(original.Get(), position, rotation, parent);
}

}  // namespace engine
