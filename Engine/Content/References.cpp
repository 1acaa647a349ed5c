/*
 * Turns one-key JSON objects into pointers to engine objects and writes such pointers back, behind
 * the field codec and by-name setters of the header. Reading looks at the key, finds a candidate
 * through the asset database or the file's local ids, then tests it with the RefKind of the wanted
 * type. Failures are reported through the read context and leave the output null. Writing knows
 * asset and template ids only, so other targets become null.
 */
#include "Engine/Content/References.h"

#include "Engine/Content/Asset.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace engine::detail {

namespace {

constexpr const char* kForms = "{\"asset\": id}, {\"template\": id}, {\"object\": id} or {\"component\": id}";

// Names a target for error messages. A null target fails each cast and ends as "an object".
std::string Describe(const Object* target) {
  if (auto* go = dynamic_cast<const GameObject*>(target)) return "object '" + go->name() + "'";
  if (auto* c = dynamic_cast<const Component*>(target))
    return "component " + ShortTypeName(typeid(*c)) + " of object '" + c->name() + "'";
  if (auto* a = dynamic_cast<const Asset*>(target)) return "asset '" + a->id() + "'";
  return "an object";
}

// A database given by the content loader wins over the current world's service, so a plain
// ReadContext can still resolve assets and templates while a world exists. Null when neither has
// one.
AssetDatabase* DatabaseOf(ReadContext& ctx) {
  if (auto* content = dynamic_cast<ContentReadContext*>(&ctx); content && content->database) return content->database;
  World* world = World::CurrentOrNull();
  return world ? world->FindService<AssetDatabase>() : nullptr;
}

bool ReadStringId(const JsonValue& value, std::string& out, ReadContext& ctx) {
  const std::optional<std::string_view> id = value.AsString();
  if (!id) return ctx.FailExpected("string id", value);
  out.assign(*id);
  return true;
}

}  // namespace

// The candidate itself is tried before its components, so a reference to GameObject gives the
// object, while a component type gives the first match in component order. A component that is not
// accepted gives null; its siblings are not searched.
Object* PickAccepted(Object* candidate, const RefKind& kind) {
  if (!candidate) return nullptr;
  if (kind.accepts(candidate)) return candidate;
  if (auto* go = dynamic_cast<GameObject*>(candidate))
    for (const auto& c : go->components())
      if (kind.accepts(c.get())) return c.get();
  return nullptr;
}

std::string RefFieldMismatch(std::string_view field, const Object* target, const std::string& typeName) {
  return "field '" + std::string(field) + "': expected reference to " + typeName + ", got " + Describe(target);
}

// JSON null is a success with a null out, so callers must tell "no reference" from failure by the
// return value, not by the pointer.
bool ReadReference(const JsonValue& json, const RefKind& kind, ReadContext& ctx, Object*& out) {
  out = nullptr;
  if (json.IsNull()) return true;
  const std::string typeName = kind.typeName();
  // Must pass before the first key is read below: {} and {"asset": "a", "object": 3} both stop
  // here, reported as objects with 0 and 2 keys.
  if (!json.IsObject() || json.Size() != 1)
    return ctx.Fail("expected reference to " + typeName + " (" + kForms + "), got " +
                    (json.IsObject() ? "object with " + std::to_string(json.Size()) + " keys" : json.IsNumber() ? json.NumberText() : std::string(json.KindName())));
  const std::string_view form = json.KeyAt(0);
  const JsonValue value = json.ValueAt(0);

  if (form == "asset" || form == "template") {
    std::string id;
    if (!ReadStringId(value, id, ctx)) return false;
    AssetDatabase* database = DatabaseOf(ctx);
    if (!database) return ctx.Fail("no asset database in this world to find " + std::string(form) + " '" + id + "'");
    if (form == "asset") {
      Result<Asset*> asset = database->TryLoadAsset(id);
      if (!asset) return ctx.Fail("asset '" + id + "' could not be loaded: " + asset.Error());
      // An asset must itself be of the wanted type; unlike a template or object, it has no
      // components to fall back on.
      if (!kind.accepts(asset.Value()))
        return ctx.Fail("expected reference to " + typeName + ", got asset '" + id + "' of type " +
                        ShortTypeName(typeid(*asset.Value())));
      out = asset.Value();
      return true;
    }
    Result<GameObject*> root = database->TryLoadTemplate(id);
    if (!root) return ctx.Fail("template '" + id + "' could not be loaded: " + root.Error());
    out = PickAccepted(root.Value(), kind);
    if (!out) return ctx.Fail("expected reference to " + typeName + ", template '" + id + "' has none on its root");
    return true;
  }

  if (form == "object" || form == "component") {
    const auto* content = dynamic_cast<const ContentReadContext*>(&ctx);
    // Local ids exist only while a scene or template file is read. A context of another class, or
    // one with null locals, cannot resolve them.
    if (!content || !content->locals)
      return ctx.Fail(std::string(form) + " references are allowed only in scene and template files");
    if (!value.IsNumber() || !value.AsInt64()) return ctx.FailExpected("integer id", value);
    const int64_t id = *value.AsInt64();
    auto it = content->locals->entries.find(id);
    if (it == content->locals->entries.end())
      return ctx.Fail("dangling reference: no " + std::string(form) + " with id " + std::to_string(id) + " in this file");
    const LocalIds::Entry& entry = it->second;
    const bool wantComponent = form == "component";
    // Objects and components share one id space, so an id can exist and still be the wrong sort.
    // If 3 is an object, {"component": 3} fails here with the entry's label instead of being
    // called dangling.
    if (entry.component != wantComponent)
      return ctx.Fail("id " + std::to_string(id) + " is " + entry.label + ", not " + (wantComponent ? "a component" : "an object"));
    // The component form names one exact component, which must match; the object form may settle
    // on a component of that object.
    out = wantComponent ? (kind.accepts(entry.object) ? entry.object : nullptr) : PickAccepted(entry.object, kind);
    if (!out) {
      return ctx.Fail("expected reference to " + typeName + ", " +
                      (wantComponent ? "got " + entry.label : entry.label + " has none"));
    }
    return true;
  }

  return ctx.Fail("unknown reference kind '" + std::string(form) + "' (expected " + kForms + ")");
}

void WriteReference(JsonWriter& w, const Object* target) {
  // An asset with an empty id could not be found again, so it falls through to null.
  if (auto* asset = dynamic_cast<const Asset*>(target); asset && !asset->id().empty()) {
    w.BeginObject();
    w.Key("asset");
    w.String(asset->id());
    w.EndObject();
    return;
  }
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  // A component is written as its object's template id; on reading, the field's type picks the
  // component from the root.
  if (!go)
    if (auto* c = dynamic_cast<const Component*>(target)) go = c->gameObject();
  World* world = World::CurrentOrNull();
  AssetDatabase* database = world ? world->FindService<AssetDatabase>() : nullptr;
  if (go && database) {
    const std::string_view id = database->TemplateIdOf(go);
    if (!id.empty()) {
      w.BeginObject();
      w.Key("template");
      w.String(id);
      w.EndObject();
      return;
    }
  }
  w.Null();
}

}  // namespace engine::detail
