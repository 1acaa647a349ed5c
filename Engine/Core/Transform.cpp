/*
 * Keeps each object's place in the hierarchy and converts between local and world space. Local
 * position, rotation and scale are the stored truth; the world matrix, rotation and position are
 * caches that setters mark dirty and Recompute refills on the next read. World-space setters
 * convert through the parent and end in the local ones. A separate per-world counter stamps each
 * change, which is how the changed flag notices moves without touching descendants. SetParent
 * keeps child lists, scene root lists and the active state in step.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <iterator>

#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {

namespace {
struct TransformChangeClock : WorldService {
  explicit TransformChangeClock(World&) {}
  uint64_t now = 0;
};
}  // namespace

// Returns a reference to the live counter, so a caller can keep it and compare values later to
// learn whether any transform of the world changed.
const uint64_t& Transform::ChangeCount(World& world) { return world.Service<TransformChangeClock>().now; }

// Caches the counter's address to spare a service lookup on each change. Starting _clearedAt at
// the current count means only changes made from now on are noticed.
Transform::Transform() : _changeClock(&World::Current().Service<TransformChangeClock>().now) {
  _clearedAt = *_changeClock;
}

Transform::~Transform() = default;

// The counter must advance even when the matrix is already dirty, otherwise a second move after
// the flag was cleared would go unnoticed.
void Transform::MarkDirty() {
  _changedAt = ++*_changeClock;
  MarkMatrixDirty();
}

void Transform::MarkMatrixDirty() {
  if (_dirty) return;  // a dirty transform's descendants are dirty already
  _dirty = true;
  for (Transform* c : _children) c->MarkMatrixDirty();
}

// Ancestors are checked too, since their moves also move this transform. Cleared at 7, with the
// parent then moved at 8, it reads true although this transform's own stamp is untouched.
bool Transform::ChangedSinceCleared() const {
  if (_changedSet) return true;
  for (const Transform* t = this; t; t = t->_parent)
    if (t->_changedAt > _clearedAt) return true;
  return false;
}

// Clearing records the current count, which hides all earlier changes, those of ancestors
// included. Setting true holds until the next clear.
Transform::ChangedFlag& Transform::ChangedFlag::operator=(bool value) {
  _owner._changedSet = value;
  if (!value) _owner._clearedAt = *_owner._changeClock;
  return *this;
}

Transform::ChangedFlag::operator bool() const { return _owner.ChangedSinceCleared(); }

// The parent is refreshed first, so a clean transform never has a dirty ancestor. MarkMatrixDirty
// relies on this when it stops at a transform that is already dirty.
void Transform::Recompute() const {
  if (!_dirty) return;
  Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  if (_parent) {
    _parent->Recompute();
    _localToWorld = _parent->_localToWorld * local;
    // Composed from the quaternions rather than read from the matrix, so scale doesn't disturb it.
    _worldRotation = _parent->_worldRotation * _localRotation;
  } else {
    _localToWorld = local;
    _worldRotation = _localRotation;
  }
  // The fourth column of the matrix is the translation.
  _worldPosition = Vector3(_localToWorld(0, 3), _localToWorld(1, 3), _localToWorld(2, 3));
  _dirty = false;
}

void Transform::SetLocalPosition(const Vector3& v) {
  _localPosition = v;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalised on every write, so repeated rotations don't let rounding build up in the length.
  _localRotation = q.normalized();
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& v) {
  _localScale = v;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  _localPosition = p;
  _localRotation = q.normalized();
  MarkDirty();
}
Vector3 Transform::localEulerAngles() const { return _localRotation.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

Vector3 Transform::position() const {
  Recompute();
  return _worldPosition;
}
void Transform::SetPosition(const Vector3& v) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(v) : v);
}
Quaternion Transform::rotation() const {
  Recompute();
  return _worldRotation;
}
void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  if (_parent) SetLocalPositionAndRotation(_parent->InverseTransformPoint(p), Quaternion::Inverse(_parent->rotation()) * q);
  else SetLocalPositionAndRotation(p, q);
}
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
// A product per axis that ignores rotation: 3 under a parent of 2 gives 6. With rotated, unevenly
// scaled parents it is only an approximation.
Vector3 Transform::lossyScale() const {
  Vector3 s = _localScale;
  for (const Transform* p = _parent; p; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
  return s;
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward; }
Vector3 Transform::right() const { return rotation() * Vector3::right; }
Vector3 Transform::up() const { return rotation() * Vector3::up; }
void Transform::SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v, Vector3::up)); }
void Transform::SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::right, v)); }
void Transform::SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up, v)); }

const Matrix4x4& Transform::localToWorldMatrix() const {
  Recompute();
  return _localToWorld;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  // Self turns the delta by the rotation but doesn't scale it, so a delta of length 1 moves one
  // world unit whatever the scale.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self) SetLocalRotation(_localRotation * q);
  else SetRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) SetLocalRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
  else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the point as well as the object: 180 degrees about up around (1,0,0)
  // takes (3,0,0) to (-1,0,0).
  SetPositionAndRotation(point + q * (position() - point), q * rotation());
}
void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  // Closer than about 0.00001 units there is no usable direction, so the rotation stays as it is.
  if (dir.sqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}
void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

// With worldPositionStays false the local values are kept, so the object moves along with its new
// parent's space. Passing null makes it a root of the scene it is in.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  GameObject* go = gameObject();
  // IsChildOf counts the transform itself, so this also refuses self-parenting. A cycle would make
  // every walk up the parents endless.
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("Can't parent an object under itself or its own child", go);
    return;
  }
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  if (worldPositionStays) {
    // Read before the links change, because these values depend on the old parent.
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  if (_parent) _parent->RemoveChild(this);
  else if (go->_scene) go->_scene->RemoveRoot(go);
  _parent = newParent;
  if (newParent) {
    newParent->_children.push_back(this);
    Scene* scene = newParent->gameObject()->_scene;
    // Descendants store their scene too, so the whole subtree is switched when the new parent
    // lives in another one.
    if (scene != go->_scene)
      go->Walk(true, [scene](const GameObject* g) {
        const_cast<GameObject*>(g)->_scene = scene;
        return true;
      });
  } else if (go->_scene) {
    go->_scene->AddRoot(go);
  }
  if (worldPositionStays) {
    if (newParent) {
      _localPosition = newParent->InverseTransformPoint(wp);
      _localRotation = (Quaternion::Inverse(newParent->rotation()) * wr).normalized();
      Vector3 ps = newParent->lossyScale();
      // Undoes the parent's scale per axis: world 6 under a parent of 2 becomes 3. A zero parent
      // axis gives 0 instead of dividing by zero.
      _localScale = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
    } else {
      _localPosition = wp;
      _localRotation = wr;
      _localScale = ws;
    }
  }
  _dirty = false;  // force the propagation below to reach every descendant
  MarkDirty();
  // Callbacks run once links, scene and local values are in place, but before the active state is
  // updated for the new parent.
  for (auto& c : go->_components) {
    Component* component = c.get();
    ComponentErrors::Guard(component, "OnTransformParentChanged", [component] { component->OnTransformParentChanged(); });
  }
  go->UpdateActiveInHierarchy(newParent ? newParent->gameObject()->activeInHierarchy() : true);
}

void Transform::RemoveChild(Transform* child) {
  // Searches from the back. A reverse iterator's base() lies one element further on, so
  // next(it).base() is the match itself.
  auto it = std::find(_children.rbegin(), _children.rend(), child);
  if (it != _children.rend()) _children.erase(std::next(it).base());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<size_t>(index)];
}

// Position among the parent's children, or among the scene's roots for an object without a parent;
// 0 when it has no scene either.
int Transform::GetSiblingIndex() const {
  const GameObject* go = gameObject();
  if (_parent) {
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
  }
  if (!go->_scene) return 0;
  const auto& roots = go->_scene->_roots;
  return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  GameObject* go = gameObject();
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts in the list without the item: moving A to 1 in A, B, C gives B, A, C.
    // Clamping sends large indices to the end, which SetAsLastSibling uses.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
  };
  if (_parent) move(_parent->_children, this);
  else if (go->_scene) move(go->_scene->_roots, go);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->_parent) t = t->_parent;
  return const_cast<Transform*>(t);
}

// True for the transform itself as well as for any depth below the given parent.
bool Transform::IsChildOf(const Transform* parent) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == parent) return true;
  return false;
}

// Follows names separated by slashes, one level of children per part. The first child with a
// matching name is taken and never reconsidered, so with two children named "a", "a/b" looks only
// under the first. A part without a match gives null.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : at->_children)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
  // SetParent removes each child from _children, so the loop needs its own copy.
  std::vector<Transform*> copy = _children;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
