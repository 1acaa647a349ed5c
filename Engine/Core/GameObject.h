#pragma once
// GameObject: a named scene object with a Transform and components.
//
// Component lookups walk components in the order they were added (the Transform first).
// GetComponentInChildren and GetComponentsInChildren search depth first, pre-order, the object itself
// first, children by sibling index; objects inactive in the hierarchy are skipped unless asked.
// GetComponentInParent searches the object, then its ancestors. T may be an interface.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  // Creates an object in the active scene (or under parent). It is active; Awake of components added
  // later runs inside AddComponent.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // A root object in the given scene (a hidden template scene, say).
  static GameObject* CreateInScene(std::string name, Scene* scene);
  ~GameObject() override;

  GameObject* gameObject() { return this; }
  Transform* transform() const { return _transform; }
  Scene* scene() const { return _scene; }
  // Objects of a hidden scene (templates) get no callbacks.
  bool dormant() const;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool value);

  int layer() const { return _layer; }
  void SetLayer(int layer);
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // Adds an already built component (content loading and cloning use it).
  Component* AddComponentInstance(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T> T* GetComponent() const {
    for (const auto& c : _components)
      if (T* t = Cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T> bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T> bool HasComponent() const { return GetComponent<T>() != nullptr; }
  template <class T> T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (T* t = Cast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject* go) {
      found = go->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const GameObject* go) {
      for (const auto& c : go->_components)
        if (T* t = Cast<T>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  int ComponentCount() const { return static_cast<int>(_components.size()); }

  // Moves this root object (and its subtree) to another scene.
  void MoveToScene(Scene* scene);

  // Finds an active object by name in the loaded scenes; nullptr when none.
  static GameObject* Find(const std::string& name);

  template <class T> static T* Cast(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
      if constexpr (std::is_same_v<T, Component>) return c;
      else return dynamic_cast<T*>(c);
    } else {
      return dynamic_cast<T*>(c);
    }
  }

  // Walks this object and its descendants pre-order; fn returns false to stop.
  template <class F> bool Walk(bool includeInactive, F&& fn) const {
    if (!includeInactive && !_activeInHierarchy) return true;
    if (!fn(this)) return false;
    for (int i = 0; i < _transform->childCount(); ++i)
      if (!_transform->GetChild(i)->gameObject()->Walk(includeInactive, fn)) return false;
    return true;
  }

  // Replaces the plain Transform by a subclass (RectTransform); only before anything else is added.
  template <class T> T* ReplaceTransform() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    SwapTransform(std::move(owned));
    return raw;
  }

 protected:
  void DestroyNow() override;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class Behaviour;
  friend class Object;
  GameObject(std::string name, Scene* scene);
  Component* Attach(std::unique_ptr<Component> component);
  void SwapTransform(std::unique_ptr<Transform> t);
  void RemoveComponent(Component* c);  // after its OnDestroy
  void UpdateActiveInHierarchy(bool parentActive);

  std::vector<std::unique_ptr<Component>> _components;
  Transform* _transform = nullptr;
  Scene* _scene = nullptr;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyCallbacksDone = false;
  size_t _worldIndex = 0;
};

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = _transform; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = _transform; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (T* c : go->GetComponents<T>()) out.push_back(c);
  }
  return out;
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> bool Component::TryGetComponent(T*& out) const { return _gameObject->TryGetComponent(out); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
