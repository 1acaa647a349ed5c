/*
 * Finds and reads content JSON and turns an "objects" array into dormant objects in the database's
 * hidden scene. FragmentReader works in passes: Describe checks structure, ids and parents without
 * creating anything, Create makes objects and components, and ReadAllFields fills the components
 * once every id has its object. Its errors travel as strings, empty for success, and gain the
 * object's label and the file's name on the way up. A failure after creation began destroys the
 * roots made so far.
 */
#include "Engine/Content/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/References.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Serialization/Fields.h"

namespace engine::detail {

namespace fs = std::filesystem;

// Works on the spelling alone, not on the disk. "Content/" has an empty filename, so its parent
// "Content" is taken; otherwise DisplayPath would find no folder name to put in front.
fs::path NormalPath(fs::path path) {
  path = path.lexically_normal();
  if (!path.has_filename() && path.has_parent_path()) path = path.parent_path();
  return path;
}

std::string DisplayPath(const fs::path& root, const fs::path& file) {
  const fs::path base = NormalPath(root);
  const fs::path relative = NormalPath(file).lexically_relative(base);
  // For the root /game/Content, the file /game/Other/x.json gives "../Other/x.json", so it is
  // shown as passed in. An empty result means the two paths cannot be related, such as one
  // absolute and one relative.
  if (relative.empty() || *relative.begin() == "..") return file.generic_string();
  return (base.filename() / relative).generic_string();
}

std::vector<fs::path> ContentJsonFiles(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return files;
  // The error_code overloads keep the walk from throwing. A failed step ends it, and the files
  // found so far are returned.
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory order is unspecified. Sorting makes the index, its choice of the first duplicate and
  // the error texts the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Tests the spelling first, then the paths with symbolic links resolved, so a link inside the
// folder that leads elsewhere counts as leaving. weakly_canonical also takes paths whose last
// parts do not exist.
bool LeavesFolder(const fs::path& root, const fs::path& file) {
  const auto outside = [](const fs::path& base, const fs::path& path) {
    const fs::path relative = path.lexically_relative(base);
    return relative.empty() || *relative.begin() == "..";
  };
  if (outside(NormalPath(root), NormalPath(file))) return true;
  std::error_code ec;
  const fs::path realRoot = fs::weakly_canonical(root, ec);
  if (ec) return false;
  const fs::path realFile = fs::weakly_canonical(file, ec);
  return !ec && outside(realRoot, realFile);
}

Result<JsonDocument> ReadJsonFile(const fs::path& file, const std::string& display) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure{display + ": cannot read file"};
  std::ostringstream text;
  text << in.rdbuf();
  Result<JsonDocument> document = JsonDocument::Parse(text.str());
  if (!document) return Failure{display + ": not valid JSON: " + document.Error()};
  // Callers use Find on the root right away, so anything but an object is refused here.
  if (!document.Value().Root().IsObject())
    return Failure{display + ": expected a JSON object, got " + document.Value().Root().KindName()};
  return document;
}

// Stops at the first unknown key. A misspelt optional key would otherwise go unnoticed and leave
// its default in place.
Result<void> CheckKeys(const JsonValue& object, const std::vector<const char*>& allowed, const std::string& where) {
  for (size_t i = 0; i < object.Size(); ++i) {
    const std::string_view key = object.KeyAt(i);
    bool known = false;
    for (const char* name : allowed) known = known || key == name;
    if (known) continue;
    std::string list;
    // The keys id, type, name come out as "id, type or name"; a single key stands alone.
    for (size_t k = 0; k < allowed.size(); ++k)
      list += (k == 0 ? "" : k + 1 == allowed.size() ? " or " : ", ") + std::string(allowed[k]);
    return Failure{where + ": unknown key '" + std::string(key) + "' (expected " + list + ")"};
  }
  return {};
}

namespace {

// "a, field 'x': ..." reads better than "a: field 'x': ..."; other details follow a colon.
std::string Join(const std::string& where, const std::string& what) {
  const bool part = what.rfind("field '", 0) == 0 || what.rfind("component ", 0) == 0 ||
                    what.rfind("components[", 0) == 0;
  return where + (part ? ", " : ": ") + what;
}

// A missing key counts as success and leaves out untouched, so the caller's initial value is the
// default. The key is pushed onto the context so that the error text names the field.
template <class T>
bool ReadKey(const JsonValue& object, const char* key, T& out, std::string& error) {
  const std::optional<JsonValue> value = object.Find(key);
  if (!value) return true;
  ReadContext ctx;
  ctx.PushField(key);
  if (FieldCodec<T>::Read(*value, out, ctx)) return true;
  error = ctx.Error().ToString();
  return false;
}

// A component entry as checked by DescribeComponent. The label is "components[k]" until the type
// is known, and made stays null until CreateObject.
struct ComponentDesc {
  const ContentType* type = nullptr;
  std::optional<int64_t> id;
  bool enabled = true;
  std::optional<JsonValue> fields;
  std::string label;  // "component 'PlayerUnit'"
  Component* made = nullptr;
};

// An object entry as checked by DescribeObject. The initial values here are the file format's
// defaults, as ReadKey leaves them alone for absent keys.
struct ObjectDesc {
  int64_t id = 0;
  std::string name = "GameObject";
  // The id as written in the file. Describe turns it into parentIndex, a position in _objects,
  // where -1 means a root.
  std::optional<int64_t> parent;
  int parentIndex = -1;
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  Vector3 position{};
  Vector3 rotation{};
  Vector3 scale{1, 1, 1};
  const TransformKind* transformKind = nullptr;  // with its block, e.g. "rect"
  std::optional<JsonValue> transformBlock;
  std::vector<ComponentDesc> components;
  std::string label;  // "object 'Hero' (id 12)"
  GameObject* made = nullptr;
};

const std::vector<const char*> kObjectKeys = {"id",       "name",     "active", "layer", "tag",
                                              "parent",   "position", "rotation", "scale", "components"};
const std::vector<const char*> kComponentKeys = {"id", "type", "enabled", "fields"};

struct IdOwner {
  int object;     // index into the objects
  int component;  // index into its components, -1 for the object itself
};

// Reads one fragment per instance: the ids, roots and labels gathered by Run are not reset. It
// keeps references to the display string and the database, so both must outlive it.
class FragmentReader {
 public:
  FragmentReader(const std::string& display, AssetDatabase& database) : _display(display), _database(database) {}

  Result<std::vector<GameObject*>> Run(const JsonValue& objects, bool oneRoot,
                                       const std::function<void(GameObject*)>& beforeFields) {
    // Nothing has been created at this point, so a failure needs no clean-up.
    if (std::string error = Describe(objects, oneRoot); !error.empty()) return Failure{_display + ": " + error};
    std::string error = Create();
    // Called when all objects exist and no component field has been read, with the first root
    // only. An empty array has no root, and the call is skipped.
    if (error.empty() && beforeFields && !_roots.empty()) beforeFields(_roots.front());
    if (error.empty()) error = ReadAllFields();
    if (!error.empty()) {
      // Holds the roots alone, since children are created beneath them. A root that is already
      // gone gives null and is passed over.
      for (Ref<GameObject>& root : _made)
        if (GameObject* alive = root.Get()) Object::DestroyImmediate(alive);
      return Failure{_display + ": " + error};
    }
    return _roots;
  }

  // Meant for use after a successful Run, when every made pointer is set.
  std::unordered_map<const Object*, std::string> Labels() const {
    std::unordered_map<const Object*, std::string> labels;
    for (const ObjectDesc& o : _objects) {
      labels.emplace(o.made, o.label);
      for (const ComponentDesc& c : o.components) labels.emplace(c.made, o.label + ", " + c.label);
    }
    return labels;
  }

 private:
  // ---- checks that need no objects ----

  std::string Describe(const JsonValue& objects, bool oneRoot) {
    if (!objects.IsArray()) return std::string("field 'objects': expected array, got ") + objects.KindName();
    const TypeRegistry& registry = World::Current().Service<TypeRegistry>();
    _objectKeys = kObjectKeys;
    // The pointers borrow the registry's strings, so the transform kinds must stay in place during
    // the run.
    for (const auto& kind : registry.transformKinds()) _objectKeys.push_back(kind->key.c_str());
    // Sized once: DescribeObject holds a reference to its element while it fills it, and growing
    // the vector would break that.
    _objects.resize(objects.Size());
    for (size_t i = 0; i < objects.Size(); ++i) {
      if (std::string error = DescribeObject(objects.At(i), i, registry); !error.empty()) return error;
    }
    // A second loop, because a parent may stand later in the file than its child. By now all ids
    // are claimed, component ids among them, so a parent that names a component gets its own
    // message.
    for (ObjectDesc& o : _objects) {
      if (!o.parent) continue;
      auto it = _ids.find(*o.parent);
      if (it == _ids.end()) return o.label + ": parent " + std::to_string(*o.parent) + " is not an object of this file";
      if (it->second.component >= 0)
        return o.label + ": parent " + std::to_string(*o.parent) + " is " + LabelOf(it->second) + ", not an object";
      o.parentIndex = it->second.object;
    }
    // Must pass before Create, whose climb from child to parent would never end on a loop.
    if (std::string error = CheckLoops(); !error.empty()) return error;
    size_t roots = 0;
    // Without loops any non-empty list has a root, so a template fails here with no objects at all
    // or with several roots.
    for (const ObjectDesc& o : _objects) roots += o.parentIndex < 0 ? 1 : 0;
    if (oneRoot && roots != 1) return "a template has exactly one root object, found " + std::to_string(roots);
    return {};
  }

  std::string DescribeObject(const JsonValue& json, size_t index, const TypeRegistry& registry) {
    ObjectDesc& o = _objects[index];
    // The position serves as the label until id and name are read. These two are read before the
    // other keys so that later errors can name the object.
    o.label = "objects[" + std::to_string(index) + "]";
    if (!json.IsObject()) return o.label + ": expected object, got " + json.KindName();
    std::string error;
    if (!json.Find("id")) return o.label + ": missing \"id\"";
    if (!ReadKey(json, "id", o.id, error) || !ReadKey(json, "name", o.name, error)) return Join(o.label, error);
    o.label = "object '" + o.name + "' (id " + std::to_string(o.id) + ")";
    if (Result<void> keys = CheckKeys(json, _objectKeys, o.label); !keys) return keys.Error();
    if (std::string clash = Claim(o.id, {static_cast<int>(index), -1}); !clash.empty()) return o.label + ": " + clash;

    // An explicit null means the same as no parent.
    if (std::optional<JsonValue> parent = json.Find("parent"); parent && !parent->IsNull()) {
      int64_t id = 0;
      if (!ReadKey(json, "parent", id, error)) return Join(o.label, error);
      o.parent = id;
    }
    if (!ReadKey(json, "active", o.active, error) || !ReadKey(json, "layer", o.layer, error) ||
        !ReadKey(json, "tag", o.tag, error) || !ReadKey(json, "position", o.position, error) ||
        !ReadKey(json, "rotation", o.rotation, error) || !ReadKey(json, "scale", o.scale, error))
      return Join(o.label, error);
    if (o.layer < 0 || o.layer > 31)
      return o.label + ", field 'layer': expected integer in [0, 31], got " + std::to_string(o.layer);
    for (const auto& kind : registry.transformKinds()) {
      std::optional<JsonValue> block = json.Find(kind->key);
      // A null block counts as absent, so it does not clash with a block of another kind.
      if (!block || block->IsNull()) continue;
      if (o.transformKind)
        return o.label + ": '" + o.transformKind->key + "' and '" + kind->key + "' ask for two kinds of transform";
      if (!block->IsObject()) return o.label + ", field '" + kind->key + "': expected object, got " + block->KindName();
      o.transformKind = kind.get();
      o.transformBlock = block;
    }

    const std::optional<JsonValue> components = json.Find("components");
    if (!components) return {};
    if (!components->IsArray())
      return o.label + ", field 'components': expected array, got " + components->KindName();
    // Sized before the loop, as DescribeComponent keeps a reference to its element.
    o.components.resize(components->Size());
    for (size_t k = 0; k < components->Size(); ++k) {
      if (std::string e = DescribeComponent(components->At(k), index, k, registry); !e.empty())
        return Join(o.label, e);
    }
    return {};
  }

  // Errors name only the component; DescribeObject puts the object's label in front.
  std::string DescribeComponent(const JsonValue& json, size_t object, size_t index, const TypeRegistry& registry) {
    ComponentDesc& c = _objects[object].components[index];
    c.label = "components[" + std::to_string(index) + "]";
    if (!json.IsObject()) return c.label + ": expected object, got " + json.KindName();
    if (Result<void> keys = CheckKeys(json, kComponentKeys, c.label); !keys) return keys.Error();
    const std::optional<JsonValue> type = json.Find("type");
    if (!type) return c.label + ": missing \"type\"";
    if (!type->IsString()) return c.label + ", field 'type': expected string, got " + type->KindName();
    const std::string name(*type->AsString());
    c.type = registry.Find(name);
    if (!c.type) return c.label + ": unknown component type '" + name + "'";
    // CreateObject casts to Component without a check of its own and depends on this one.
    if (c.type->kind != ContentKind::Component) return c.label + ": '" + name + "' is an asset type, not a component type";
    c.label = "component '" + name + "'";
    std::string error;
    if (json.Find("id")) {
      int64_t id = 0;
      if (!ReadKey(json, "id", id, error)) return Join(c.label, error);
      c.id = id;
      if (std::string clash = Claim(id, {static_cast<int>(object), static_cast<int>(index)}); !clash.empty())
        return c.label + ": " + clash;
    }
    if (!ReadKey(json, "enabled", c.enabled, error)) return Join(c.label, error);
    if (std::optional<JsonValue> fields = json.Find("fields")) {
      if (!fields->IsObject()) return c.label + ", field 'fields': expected object, got " + fields->KindName();
      c.fields = fields;
    }
    return {};
  }

  // Objects and components draw on one set of ids, so an object 3 and a component 3 clash. emplace
  // does not overwrite, so on a clash the iterator points at the earlier owner, which the message
  // names.
  std::string Claim(int64_t id, IdOwner owner) {
    auto [it, added] = _ids.emplace(id, owner);
    if (added) return {};
    return "duplicate id " + std::to_string(id) + ", already used by " + LabelOf(it->second);
  }

  std::string LabelOf(const IdOwner& owner) const {
    const ObjectDesc& o = _objects[static_cast<size_t>(owner.object)];
    if (owner.component < 0) return o.label;
    return o.components[static_cast<size_t>(owner.component)].label + " of " + o.label;
  }

  // Follows parents upward and stops at a root or an object already visited. With parents 0 to 1,
  // 1 to 2 and 2 to 1, the walk from 0 marks 0, 1, 2 and meets 1 again, so object 1 is reported,
  // not 0. Marking finished walks with 2 means no object is walked twice.
  std::string CheckLoops() const {
    // 0 unvisited, 1 on the current walk, 2 known to reach a root
    std::vector<char> state(_objects.size(), 0);
    std::vector<int> walk;
    for (size_t start = 0; start < _objects.size(); ++start) {
      walk.clear();
      int at = static_cast<int>(start);
      while (at >= 0 && state[static_cast<size_t>(at)] == 0) {
        state[static_cast<size_t>(at)] = 1;
        walk.push_back(at);
        at = _objects[static_cast<size_t>(at)].parentIndex;
      }
      if (at >= 0 && state[static_cast<size_t>(at)] == 1)
        return _objects[static_cast<size_t>(at)].label + ": its parent chain loops back to it";
      for (int i : walk) state[static_cast<size_t>(i)] = 2;
    }
    return {};
  }

  // ---- building ----

  std::string Create() {
    Scene* hidden = _database.hiddenScene();
    std::vector<int> chain;
    for (size_t i = 0; i < _objects.size(); ++i) {
      // Parents first, whatever their place in the file; siblings keep file order.
      chain.clear();
      // Climbs until a root or an object that is already made, then creates in reverse. If object
      // 0 has parent 2 and object 1 is a root, the first chain is 0, 2 and the order of creation
      // is 2, 0, 1.
      for (int at = static_cast<int>(i); at >= 0 && !_objects[static_cast<size_t>(at)].made;
           at = _objects[static_cast<size_t>(at)].parentIndex)
        chain.push_back(at);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (std::string error = CreateObject(static_cast<size_t>(*it), hidden); !error.empty()) return error;
      }
    }
    // Gathered separately to restore file order: in a case like that, root 2 is made before root
    // 1, yet the list is 1, 2.
    for (const ObjectDesc& o : _objects)
      if (o.parentIndex < 0) _roots.push_back(o.made);
    return {};
  }

  std::string CreateObject(size_t index, Scene* hidden) {
    ObjectDesc& o = _objects[index];
    if (o.parentIndex < 0) {
      o.made = GameObject::CreateInScene(o.name, hidden);
      _made.emplace_back(o.made);
    } else {
      // Needs the parent's made pointer, which the parents-first order in Create has set.
      o.made = GameObject::Create(o.name, _objects[static_cast<size_t>(o.parentIndex)].made->transform());
    }
    // Comes before the transform pointer is taken, so the pose and the block go to the transform
    // of the chosen kind.
    if (o.transformKind) o.transformKind->make(*o.made);
    Transform* t = o.made->transform();
    t->SetLocalPositionAndRotation(o.position, Quaternion::Euler(o.rotation));
    t->SetLocalScale(o.scale);
    // Read after the common pose and scale, so where the block sets the same value it has the last
    // word.
    if (o.transformKind) {
      ReadContext ctx;
      ctx.SetCollectUnknownKeys(true);
      ctx.PushField(o.transformKind->key.c_str());
      if (!o.transformKind->read(*t, *o.transformBlock, ctx)) return o.label + ", " + ctx.Error().ToString();
      if (!ctx.UnknownKeys().empty()) return o.label + ": unknown field '" + ctx.UnknownKeys().front() + "'";
    }
    o.made->SetLayer(o.layer);
    o.made->SetTag(o.tag);
    o.made->SetActive(o.active);
    // Filled here and used by ReadAllFields, which lets fields refer to any object or component of
    // the fragment by id.
    _locals.entries[o.id] = {o.made, false, o.label};
    for (ComponentDesc& c : o.components) {
      std::unique_ptr<Object> made = c.type->create();
      // Ownership passes from an Object pointer to a Component pointer, the type
      // AddComponentInstance is given. The raw pointer stays in use after that move.
      auto* component = static_cast<Component*>(made.release());
      std::unique_ptr<Component> owned(component);
      // Switched off before it joins the object, so the object never holds it enabled. An explicit
      // true is accepted on any component; false needs a Behaviour.
      if (!c.enabled) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!behaviour) return o.label + ", " + c.label + ", field 'enabled': only a behaviour can be disabled";
        behaviour->SetEnabled(false);
      }
      o.made->AddComponentInstance(std::move(owned));
      c.made = component;
      if (c.id) {
        std::string label = c.label + " (id " + std::to_string(*c.id) + ") of " + o.label;
        _locals.entries[*c.id] = {component, true, std::move(label)};
      }
    }
    return {};
  }

  // A pass of its own after Create, so a field can refer to something later in the file.
  std::string ReadAllFields() {
    for (const ObjectDesc& o : _objects) {
      for (const ComponentDesc& c : o.components) {
        if (c.fields) {
          // A fresh context for each component keeps its error path and unknown keys apart from
          // those of the others.
          ContentReadContext ctx;
          ctx.database = &_database;
          ctx.locals = &_locals;
          ctx.SetCollectUnknownKeys(true);
          if (!c.type->readFields(*c.made, *c.fields, ctx))
            return o.label + ", " + c.label + ", " + ctx.Error().ToString();
          if (!ctx.UnknownKeys().empty())
            return o.label + ", " + c.label + ": unknown field '" + ctx.UnknownKeys().front() + "'";
        }
        // Also runs for a component without "fields", whose constructor defaults may not be
        // acceptable.
        if (c.type->validate)
          if (std::string error = c.type->validate(*c.made); !error.empty()) return Join(o.label + ", " + c.label, error);
      }
    }
    return {};
  }

  const std::string& _display;
  AssetDatabase& _database;
  std::vector<const char*> _objectKeys;  // the fixed ones and the transform kinds' blocks
  std::vector<ObjectDesc> _objects;
  std::unordered_map<int64_t, IdOwner> _ids;
  // Maps file ids to the objects and components made, whereas _ids maps them to positions before
  // anything exists.
  LocalIds _locals;
  std::vector<Ref<GameObject>> _made;  // roots, for clean-up
  std::vector<GameObject*> _roots;
};

}  // namespace

Result<std::vector<GameObject*>> BuildDormantObjects(const JsonValue& objects, const std::string& display,
                                                    AssetDatabase& database, bool oneRoot,
                                                    const std::function<void(GameObject* root)>& beforeFields,
                                                    std::unordered_map<const Object*, std::string>* labels) {
  FragmentReader reader(display, database);
  Result<std::vector<GameObject*>> built = reader.Run(objects, oneRoot, beforeFields);
  // The labels are optional and are written only on success; after a failure the caller's map is
  // unchanged.
  if (built && labels) *labels = reader.Labels();
  return built;
}

}  // namespace engine::detail
