#include "Engine/Content/Instantiate.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine::detail {

namespace {

// The originals, flattened pre-order before anything is made, so that a copy placed inside its own
// original's tree is not copied again.
struct Plan {
  struct Node {
    const GameObject* original;
    int parent;                  // index into nodes; -1 for a root
    const TransformKind* kind;   // null for a plain Transform
  };
  std::vector<Node> nodes;
  std::vector<const ContentType*> types;  // one per non-Transform component, in node order
};

Plan MakePlan(const std::vector<GameObject*>& roots, const TypeRegistry& registry) {
  Plan plan;
  std::vector<std::pair<const GameObject*, int>> stack;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(*it, -1);
  while (!stack.empty()) {
    auto [go, parent] = stack.back();
    stack.pop_back();
    const int index = static_cast<int>(plan.nodes.size());
    const Transform* transform = go->transform();
    const TransformKind* kind = nullptr;
    if (typeid(*transform) != typeid(Transform)) {
      kind = registry.FindTransformKind(typeid(*transform));
      if (!kind)
        throw EngineError("Cannot instantiate object '" + go->name() + "': its transform type " +
                          ShortTypeName(typeid(*transform)) + " cannot be copied");
    }
    plan.nodes.push_back({go, parent, kind});
    for (const auto& c : go->components()) {
      if (c.get() == transform) continue;
      const ContentType* type = registry.Find(typeid(*c));
      if (!type || type->kind != ContentKind::Component)
        throw EngineError("Cannot instantiate object '" + go->name() + "': component type " +
                          ShortTypeName(typeid(*c)) + " is not registered in the TypeRegistry");
      plan.types.push_back(type);
    }
    const auto& children = transform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back((*it)->gameObject(), index);
  }
  return plan;
}

// Builds the copies inside an activation batch; the root copies get pose (world) or keep their local
// placement, or, for a root original copied to a scene root, its world pose when it had a parent.
// Returns the copy of track, read before any callback can destroy it.
Ref<Object> Build(const std::vector<GameObject*>& roots, Transform* parent, Scene* scene, const Pose* pose,
                  CloneMap& map, const Object* track, std::vector<GameObject*>* rootsOut) {
  World& world = World::Current();
  const Plan plan = MakePlan(roots, world.Service<TypeRegistry>());

  std::vector<GameObject*> copies(plan.nodes.size(), nullptr);
  std::vector<Ref<GameObject>> rootCopies;
  std::vector<std::pair<const ContentType*, std::pair<const Component*, Component*>>> components;
  world.BeginActivationBatch();
  try {
    size_t nextType = 0;
    for (size_t i = 0; i < plan.nodes.size(); ++i) {
      const GameObject* original = plan.nodes[i].original;
      const Transform* from = original->transform();
      const int up = plan.nodes[i].parent;
      GameObject* copy;
      if (up >= 0) copy = GameObject::Create(original->name(), copies[static_cast<size_t>(up)]->transform());
      else if (parent) copy = GameObject::Create(original->name(), parent);
      else copy = GameObject::CreateInScene(original->name(), scene);
      copies[i] = copy;
      if (up < 0) rootCopies.push_back(copy);
      const TransformKind* kind = plan.nodes[i].kind;
      if (kind) kind->make(*copy);
      map.Add(original, copy);
      map.Add(from, copy->transform());

      // A kind's values (a rect's anchored position) place the copy in its parent unless a world pose
      // is asked for, which then wins.
      Transform* to = copy->transform();
      if (up < 0 && pose) {
        if (kind) kind->copy(*from, *to);
        to->SetLocalScale(from->localScale());
        to->SetPositionAndRotation(pose->position, pose->rotation);
      } else if (up < 0 && !parent && from->parent()) {
        if (kind) kind->copy(*from, *to);
        to->SetLocalScale(from->localScale());
        to->SetPositionAndRotation(from->position(), from->rotation());
      } else {
        to->SetLocalPositionAndRotation(from->localPosition(), from->localRotation());
        to->SetLocalScale(from->localScale());
        if (kind) kind->copy(*from, *to);
      }
      copy->SetLayer(original->layer());
      copy->SetTag(original->tag());
      copy->SetActive(original->activeSelf());

      for (const auto& c : original->components()) {
        if (c.get() == from) continue;
        const ContentType* type = plan.types[nextType++];
        auto* component = static_cast<Component*>(type->create().release());
        std::unique_ptr<Component> owned(component);
        if (auto* source = dynamic_cast<const Behaviour*>(c.get()))
          static_cast<Behaviour*>(component)->SetEnabled(source->enabled());
        copy->AddComponentInstance(std::move(owned));
        map.Add(c.get(), component);
        components.push_back({type, {c.get(), component}});
      }
    }
    for (auto& [type, pair] : components) type->copyFields(*pair.first, *pair.second, map);
  } catch (...) {
    for (Ref<GameObject>& copy : rootCopies)
      if (GameObject* alive = copy.Get()) Object::DestroyImmediate(alive);
    world.EndActivationBatch();
    throw;
  }
  const Ref<Object> tracked(map.Find(track));
  if (rootsOut)
    for (Ref<GameObject>& copy : rootCopies) rootsOut->push_back(copy.Get());
  world.EndActivationBatch();
  return tracked;
}

}  // namespace

Object* InstantiateObject(Object* original, Transform* parent, const Pose* pose) {
  if (!original) throw EngineError("Instantiate: the original is null");
  GameObject* go = dynamic_cast<GameObject*>(original);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(original)) go = c->gameObject();
  if (!go) throw EngineError("Instantiate: " + NameOf(original) + " is not a scene object or component");
  CloneMap map;
  return Build({go}, parent, nullptr, pose, map, original, nullptr).Get();
}

std::vector<GameObject*> CloneRoots(const std::vector<GameObject*>& roots, Scene* scene, CloneMap& map) {
  std::vector<GameObject*> copies;
  Build(roots, nullptr, scene, nullptr, map, nullptr, &copies);
  return copies;
}

}  // namespace engine::detail
