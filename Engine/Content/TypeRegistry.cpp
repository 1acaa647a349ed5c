/*
 * Keeps the tables that map content names and C++ types to the functions that create, read, copy
 * and validate them, along with transform kinds and scene checks. The header's templates fill in
 * the descriptions, and the code here rejects conflicting ones and answers lookups, giving null
 * for what is unknown.
 */
#include "Engine/Content/TypeRegistry.h"

#include <algorithm>

#include "Engine/Content/ContentError.h"

namespace engine {

TypeRegistry::TypeRegistry(World&) { RegisterEngineTypes(*this); }

// For a type without declared fields each key is unknown. They are reported only if the context
// collects them, and the read still succeeds.
bool TypeRegistry::NoFields(const JsonValue& json, ReadContext& ctx) {
  if (ctx.CollectsUnknownKeys()) detail::ReportUnknownKeys(json, {}, ctx);
  return true;
}

void TypeRegistry::Add(ContentType type) {
  if (type.name.empty()) throw EngineError("A content type needs a name");
  if (type.name == "Template") throw EngineError("'Template' names template files; a type cannot take it");
  if (const ContentType* known = Find(type.name)) {
    if (known->type == type.type) return;
    throw EngineError("Content type name '" + type.name + "' is already registered for another type");
  }
  // One type has one name, since lookup by type must give a single answer.
  if (auto known = _byType.find(type.type); known != _byType.end()) {
    const ContentType* other = known->second;
    throw EngineError("Content type '" + type.name + "' is already registered as '" + other->name + "'");
  }
  _types.push_back(std::make_unique<ContentType>(std::move(type)));
  const ContentType* added = _types.back().get();
  // The map's key is a view into the stored name. Each ContentType has its own heap allocation, so
  // growing _types moves neither the name nor the pointers handed out; the name must not change
  // afterwards.
  _byName.emplace(added->name, added);
  _byType.emplace(added->type, added);
}

void TypeRegistry::AddSceneCheck(SceneCheck check) {
  if (!check) throw EngineError("A scene check cannot be null");
  if (std::find(_sceneChecks.begin(), _sceneChecks.end(), check) == _sceneChecks.end()) _sceneChecks.push_back(check);
}

const ContentType* TypeRegistry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second;
}

const ContentType* TypeRegistry::Find(const std::type_info& type) const {
  auto it = _byType.find(std::type_index(type));
  return it == _byType.end() ? nullptr : it->second;
}

void TypeRegistry::AddKind(engine::TransformKind kind) {
  if (kind.key.empty()) throw EngineError("A transform kind needs a key");
  for (const auto& known : _transformKinds) {
    // Repeating the same key and type is a no-op that keeps the first entry; sharing only one of
    // the two is a conflict.
    if (known->key == kind.key && known->type == kind.type) return;
    if (known->key == kind.key)
      throw EngineError("Transform kind key '" + kind.key + "' is already registered for another type");
    if (known->type == kind.type)
      throw EngineError("Transform kind '" + kind.key + "' is already registered as '" + known->key + "'");
  }
  _transformKinds.push_back(std::make_unique<engine::TransformKind>(std::move(kind)));
}

const engine::TransformKind* TypeRegistry::FindTransformKind(std::string_view key) const {
  for (const auto& kind : _transformKinds)
    if (kind->key == key) return kind.get();
  return nullptr;
}

const engine::TransformKind* TypeRegistry::FindTransformKind(const std::type_info& type) const {
  for (const auto& kind : _transformKinds)
    if (kind->type == std::type_index(type)) return kind.get();
  return nullptr;
}

}  // namespace engine
