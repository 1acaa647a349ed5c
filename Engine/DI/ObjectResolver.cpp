/*
 * Injects whole object trees: it gathers the components first, then passes the resolver to those
 * that are IInjectable. Instantiating copies a template and runs the same pass on the copy.
 */
#include "Engine/DI/ObjectResolver.h"

#include <vector>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"

namespace engine {

void IObjectResolver::InjectGameObject(GameObject* gameObject) {
  if (!gameObject) throw ContainerError("InjectGameObject: the object is null");
  // Collected first: a Construct may add components or children, or destroy itself.
  std::vector<Ref<Component>> components;
  gameObject->Walk(true, [&](const GameObject* go) {
    for (const auto& c : go->components()) components.emplace_back(c.get());
    return true;
  });
  for (const auto& ref : components) {
    Component* component = ref.Get();
    // An earlier Construct may have destroyed this component, which empties its handle.
    if (!component) continue;
    if (auto* injectable = dynamic_cast<IInjectable*>(component)) injectable->InjectDependencies(*this);
  }
}

Object* IObjectResolver::InstantiateAndInject(Object* original, Transform* parent, const Vector3* position,
                                              const Quaternion* rotation) {
  if (!original) throw ContainerError("Instantiate: the template is null");
  // Position and rotation come as a pair: rotation is read whenever position is set.
  Object* copy = position ? engine::Instantiate(original, *position, *rotation, parent)
                          : engine::Instantiate(original, parent);
  if (!copy) return nullptr;
  GameObject* root = dynamic_cast<GameObject*>(copy);
  if (!root)
    if (auto* component = dynamic_cast<Component*>(copy)) root = component->gameObject();
  // A copy that is neither a GameObject nor a component has no root and is returned without
  // injection.
  if (root) InjectGameObject(root);
  return copy;
}

}  // namespace engine
