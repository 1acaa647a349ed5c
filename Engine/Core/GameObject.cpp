/*
 * Creates, activates and destroys scene objects and runs the Awake, enable, disable and destroy
 * steps of their components. New objects are handed to World; components come in through Attach,
 * which wakes them at once on an active object or leaves them to World while an activation batch
 * is open. UpdateActiveInHierarchy carries an activity change down the tree, and DestroyNow runs
 * the callbacks of a subtree before it unlinks and deletes its objects. Callbacks can change or
 * destroy what is being walked, so the loops around them go by index and recheck Ref handles.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>

#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : _scene(scene) {
  SetName(std::move(name));
  auto t = std::make_unique<Transform>();
  _transform = t.get();
  t->_gameObject = this;
  // Counts as awake from the start, so Awake is not called on it here or later. It must stay first
  // in _components, because SwapTransform replaces front().
  t->_awoken = true;
  _components.push_back(std::move(t));
}

// Destroys components last to first, so the Transform, at the front, outlives the others.
GameObject::~GameObject() {
  while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World& world = World::Current();
  Scene* scene = parent ? parent->gameObject()->scene() : world.activeScene();
  GameObject* go = world.Own(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  if (parent) {
    go->_transform->_parent = parent;
    parent->_children.push_back(go->_transform);
    // Set directly, since the new object holds only its Transform and has no callbacks to run.
    go->_activeInHierarchy = parent->gameObject()->activeInHierarchy();
  } else {
    scene->AddRoot(go);
  }
  if (world.inActivationBatch()) world.NoteCreated(go);
  return go;
}

GameObject* GameObject::CreateInScene(std::string name, Scene* scene) {
  World& world = World::Current();
  if (!scene) scene = world.activeScene();
  GameObject* go = world.Own(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  scene->AddRoot(go);
  if (world.inActivationBatch()) world.NoteCreated(go);
  return go;
}

// Takes over pose, parent and children, then repoints what referred to the old transform;
// std::replace keeps the sibling index. The old one is unlinked before the assignment to front()
// deletes it, so it no longer points at relatives that now belong to the new one.
void GameObject::SwapTransform(std::unique_ptr<Transform> t) {
  Transform* old = _transform;
  t->_gameObject = this;
  t->_awoken = true;
  t->_localPosition = old->_localPosition;
  t->_localRotation = old->_localRotation;
  t->_localScale = old->_localScale;
  t->_parent = old->_parent;
  t->_children = old->_children;
  for (Transform* c : t->_children) c->_parent = t.get();
  if (old->_parent) std::replace(old->_parent->_children.begin(), old->_parent->_children.end(), old, t.get());
  old->_parent = nullptr;
  old->_children.clear();
  _transform = t.get();
  _components.front() = std::move(t);
  // The new transform starts dirty while its children may be clean; mark them all.
  _transform->_dirty = false;
  _transform->MarkDirty();
}

// On an inactive object outside a batch the component is only stored; UpdateActiveInHierarchy
// wakes it once the object becomes active.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->_gameObject = this;
  _components.push_back(std::move(component));
  World& world = World::Current();
  if (world.inActivationBatch()) {
    world.NoteCreated(this);
    return c;
  }
  if (_activeInHierarchy && !_destroying && !dormant()) {
    Ref<Component> alive(c);
    if (!c->_awoken) {
      // Set before the call, so an activation change made inside Awake doesn't run it a second
      // time.
      c->_awoken = true;
      ComponentErrors::Guard(c, "Awake", [c] { c->Awake(); });
    }
    // Checked afresh after Awake, which may have destroyed the component, disabled it or
    // deactivated the object.
    if (auto* b = dynamic_cast<Behaviour*>(alive.Get()); b && b->_enabled && !b->_registered && !b->_destroying &&
                                                          _activeInHierarchy)
      world.EnableBehaviour(b);
  }
  return c;
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(_components.begin(), _components.end(), [c](const auto& p) { return p.get() == c; });
  if (it != _components.end()) _components.erase(it);
}

void GameObject::SetActive(bool value) {
  if (_activeSelf == value) return;
  _activeSelf = value;
  Transform* p = _transform->parent();
  UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && _activeSelf;
  // An unchanged state ends the walk here: children take only this result from their parent, so
  // nothing below can change either.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  World& world = World::Current();
  if (!_destroying && !dormant()) {
    // Inside an activation batch only what has not woken yet waits for the batch to close; awake
    // behaviours are enabled and disabled at once.
    const bool batch = world.inActivationBatch();
    bool deferred = false;
    Ref<GameObject> self(this);
    // A callback may flip the state back. The nested call has then dealt with components and
    // children for the new state, so this one stops, and the check after the loop returns.
    for (size_t i = 0; i < _components.size() && self && _activeInHierarchy == now; ++i) {
      Component* c = _components[i].get();
      auto* b = dynamic_cast<Behaviour*>(c);
      if (now) {
        if (!c->_awoken) {
          if (batch) {
            deferred = true;
            continue;
          }
          c->_awoken = true;
          ComponentErrors::Guard(c, "Awake", [c] { c->Awake(); });
          if (!self) return;
        }
        if (b && b->_enabled && !b->_registered && !b->_destroying && _activeInHierarchy) world.EnableBehaviour(b);
      } else if (b && b->_registered) {
        world.DisableBehaviour(b);
      }
    }
    if (!self || _activeInHierarchy != now) return;
    if (deferred) world.NoteCreated(this);
  }
  // Children follow; a callback above may have changed the hierarchy, so index carefully.
  for (size_t i = 0; i < _transform->_children.size(); ++i)
    _transform->_children[i]->gameObject()->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A layer must be between 0 and 31", this);
    return;
  }
  if (_layer == layer) return;
  _layer = layer;
  // Colliders read their layer along with their pose.
  transform()->BumpChangeCount();
}

void GameObject::MoveToScene(Scene* scene) {
  if (!scene || scene == _scene) return;
  if (_transform->parent()) _transform->SetParent(nullptr, true);
  // RemoveRoot has to run on the old scene, so the detach from a parent comes before it and the
  // update of _scene after.
  _scene->RemoveRoot(this);
  scene->AddRoot(this);
  Walk(true, [scene](const GameObject* go) {
    const_cast<GameObject*>(go)->_scene = scene;
    return true;
  });
}

// Returns the first match by scene, then root, then pre-order. An inactive object is skipped along
// with everything below it.
GameObject* GameObject::Find(const std::string& name) {
  World& world = World::Current();
  for (const auto& s : world.scenes()) {
    if (s->hidden()) continue;
    for (GameObject* root : s->GetRootGameObjects()) {
      GameObject* found = nullptr;
      root->Walk(false, [&](const GameObject* go) {
        if (go->name() == name) found = const_cast<GameObject*>(go);
        return found == nullptr;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

void GameObject::DestroyNow() {
  if (_destroyCallbacksDone) return;
  World& world = World::Current();
  Ref<GameObject> self(this);
  _destroying = true;

  // Callbacks may add children or destroy parts of the subtree; repeat until every object in it
  // has had its OnDisable and OnDestroy.
  for (int round = 0; round < 16; ++round) {
    std::vector<Ref<GameObject>> pending;
    Walk(true, [&](const GameObject* go) {
      auto* g = const_cast<GameObject*>(go);
      g->_destroying = true;
      if (!g->_destroyCallbacksDone) pending.emplace_back(g);
      return true;
    });
    if (pending.empty()) break;
    // Every OnDisable first (pre-order), then every OnDestroy (pre-order).
    for (auto& r : pending) {
      for (size_t i = 0; r && i < r->_components.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(r->_components[i].get()); b && b->_registered) world.DisableBehaviour(b);
    }
    for (auto& r : pending) {
      for (size_t i = 0; r && i < r->_components.size(); ++i) {
        Component* c = r->_components[i].get();
        c->_destroying = true;
        // A component that never woke gets no OnDestroy, but its cancellation source is still
        // cancelled. For one that did, the flag is set first so OnDestroy can't run twice.
        if (c->_awoken && !c->_destroyed) {
          c->_destroyed = true;
          if (c->_destroySource) c->_destroySource->Cancel();
          ComponentErrors::Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        } else if (c->_destroySource) {
          c->_destroySource->Cancel();
        }
      }
      if (r) r->_destroyCallbacksDone = true;
    }
    if (!self) return;
  }

  // Detach and delete, children first.
  std::vector<GameObject*> order;
  // Collected again, as the callbacks may have changed the subtree. Pre-order read backwards puts
  // each child before its parent: A, B, C becomes C, B, A. This object comes last, so the loop
  // needs none of its members afterwards.
  Walk(true, [&](const GameObject* go) {
    order.push_back(const_cast<GameObject*>(go));
    return true;
  });
  if (Transform* p = _transform->_parent) p->RemoveChild(_transform);
  else if (_scene) _scene->RemoveRoot(this);
  _transform->_parent = nullptr;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    (*it)->_transform->_children.clear();
    world.Forget(*it);
  }
}

}  // namespace engine
