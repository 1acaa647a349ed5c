/*
 * Builds the location text that starts a scene check's message. A component of the checked file
 * has a ready label; others are traced to their template's file through the database.
 */
#include "Engine/Content/SceneCheck.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/TypeName.h"

namespace engine {

PreparedScene::PreparedScene(std::string file, std::vector<GameObject*> roots, AssetDatabase& database,
                             std::unordered_map<const Object*, std::string> labels)
    : _file(std::move(file)), _roots(std::move(roots)), _database(&database), _labels(std::move(labels)) {}

std::string PreparedScene::Where(const Component& component) const {
  // Labels are keyed by object address, so only the instances built from this file match.
  if (auto it = _labels.find(&component); it != _labels.end()) return _file + ": " + it->second;
  const ContentType* type = World::Current().Service<TypeRegistry>().Find(typeid(component));
  const std::string label = "object '" + component.gameObject()->name() + "', component '" +
                            (type ? type->name : ShortTypeName(typeid(component))) + "'";
  // Template ids are looked up by root object, so a component on a nested child has to climb to
  // the topmost transform first.
  const Transform* top = component.transform();
  while (top->parent()) top = top->parent();
  const std::string file = _database->FileOf(_database->TemplateIdOf(top->gameObject()));
  return file.empty() ? label : file + ": " + label;
}

std::string PreparedScene::Where(const Asset& asset) const {
  std::string file = _database->FileOf(asset.id());
  return file.empty() ? "asset '" + asset.id() + "'" : file;
}

}  // namespace engine
