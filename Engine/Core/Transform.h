#pragma once
// Transform: position, rotation and scale relative to the parent, and the hierarchy.
// World values are cached and recomputed after a change anywhere above.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // Local values
  const Vector3& localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& v);
  const Quaternion& localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return _localScale; }
  void SetLocalScale(const Vector3& v);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& euler);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  // World values
  Vector3 position() const;
  void SetPosition(const Vector3& v);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& euler);
  Vector3 lossyScale() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns the object so that its forward is v (world up kept as up).
  void SetForward(const Vector3& v);
  void SetRight(const Vector3& v);
  void SetUp(const Vector3& v);

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

  // Hierarchy
  Transform* parent() const { return _parent; }
  // worldPositionStays keeps the world pose (the default); otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root() const;
  bool IsChildOf(const Transform* parent) const;  // true for itself too
  // Finds a child by name; a path "a/b" walks down.
  Transform* Find(const std::string& path) const;
  void DetachChildren();

  // Reads true once this transform or one above it has moved, turned, been scaled or reparented since
  // the flag was last cleared; only user code clears it (assign false). A new transform reads false.
  class ChangedFlag {
   public:
    explicit ChangedFlag(Transform& owner) : _owner(owner) {}
    ChangedFlag(const ChangedFlag&) = delete;
    ChangedFlag& operator=(const ChangedFlag& other) { return *this = static_cast<bool>(other); }
    ChangedFlag& operator=(bool value);
    operator bool() const;

   private:
    Transform& _owner;
  };
  ChangedFlag hasChanged{*this};

  // The world's count of transform changes, for caches built from poses: while it stands still no
  // transform of that world has moved. BumpChangeCount marks other changes such caches read.
  static const uint64_t& ChangeCount(World& world);
  void BumpChangeCount() { ++*_changeClock; }

 private:
  friend class GameObject;
  friend class World;
  // A change here: stamps it (descendants see it through their parent chain) and dirties the cached
  // matrices below.
  void MarkDirty();
  void MarkMatrixDirty();
  bool ChangedSinceCleared() const;
  void Recompute() const;
  void RemoveChild(Transform* child);

  Vector3 _localPosition{};
  Quaternion _localRotation{};
  Vector3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;

  // hasChanged without visiting descendants: a change stamps the changed transform from the world's
  // change counter; a transform has changed when it or an ancestor was stamped after its last clear.
  uint64_t* _changeClock;
  uint64_t _changedAt = 0;
  uint64_t _clearedAt = 0;
  bool _changedSet = false;  // hasChanged = true written directly

  mutable bool _dirty = true;
  mutable Matrix4x4 _localToWorld;
  mutable Quaternion _worldRotation;
  mutable Vector3 _worldPosition;
};

}  // namespace engine
