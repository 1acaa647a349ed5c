#pragma once
// Component and asset types by name, so that a content file's "type": "Warehouse" builds the right
// class, and Instantiate can copy a component it knows only as a Component.
//
// There is no self-registration from static initialisers (a static library drops object files that
// nothing references). Each layer has one registration function that lists its types, one line each:
//
//   void RegisterScriptTypes(engine::TypeRegistry& reg) {
//     reg.Component<Warehouse>("Warehouse");
//     reg.Asset<GameSettings>("GameSettings");
//   }
//
// The registry is a per-world service; it registers the engine's own types (RegisterEngineTypes)
// when made, and the game adds its own at boot: RegisterScriptTypes(world.Service<TypeRegistry>()).
// A registered type is default-constructible; its declared fields (Fields, base classes first) are
// what content files set and what Instantiate copies. A type without Fields has no fields.
// A type with `std::string Validate() const` has it called once its fields are read from a file; a
// non-empty text fails the load with that text (after the file, object and component).
// Registering a name twice for the same type is harmless; for another type it is an error.
//
// Scene checks (SceneCheck.h): rules over a whole scene file, run after its objects are read, in
// registration order; adding the same check twice keeps one.
//
// Transform kinds: a Transform subclass that a content file asks for with a block on the object,
// registered by the module that owns it (the canvas UI registers RectTransform as "rect"):
//
//   reg.AddTransformKind<RectTransform, RectTransformData>("rect");
//
// Data is a record with declared Fields, `static Data From(const T&)` and `void ApplyTo(T&) const`.
// An object with the block gets a T (GameObject::ReplaceTransform) with the block's values; missing
// keys keep what From gave for the fresh transform. Instantiate copies a T through Data.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/FieldCopy.h"
#include "Engine/Content/References.h"
#include "Engine/Content/SceneCheck.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Serialization/Fields.h"

namespace engine {

enum class ContentKind { Component, Asset };

struct ContentType {
  std::string name;
  ContentKind kind = ContentKind::Component;
  std::type_index type = typeid(void);
  std::unique_ptr<Object> (*create)() = nullptr;
  // Reads a "fields" object into an instance of this type (rules in Fields.h).
  bool (*readFields)(Object&, const JsonValue&, ReadContext&) = nullptr;
  // Copies the declared fields of one instance into another, remapping references.
  void (*copyFields)(const Object& from, Object& to, const CloneMap& map) = nullptr;
  // The type's own check after loading; null when it has none.
  std::string (*validate)(const Object&) = nullptr;
};

struct TransformKind {
  std::string key;  // the object's block that asks for it: "rect"
  std::type_index type = typeid(void);
  // Gives a new object (nothing on it but its plain transform) a transform of this kind.
  Transform* (*make)(GameObject&) = nullptr;
  // Reads the block into a transform of this kind (rules in Fields.h).
  bool (*read)(Transform&, const JsonValue&, ReadContext&) = nullptr;
  // Copies the kind's own values between two transforms of this kind.
  void (*copy)(const Transform& from, Transform& to) = nullptr;
};

class TypeRegistry : public WorldService {
 public:
  explicit TypeRegistry(World& world);

  template <class T>
  void Component(std::string name) {
    static_assert(std::is_base_of_v<engine::Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>);
    Add(Make<T>(std::move(name), ContentKind::Component));
  }
  template <class T>
  void Asset(std::string name) {
    static_assert(std::is_base_of_v<engine::Asset, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>);
    Add(Make<T>(std::move(name), ContentKind::Asset));
  }

  template <class T, class Data>
  void AddTransformKind(std::string key) {
    static_assert(std::is_base_of_v<engine::Transform, T> && std::is_default_constructible_v<T> && HasFields<Data>);
    engine::TransformKind kind;
    kind.key = std::move(key);
    kind.type = typeid(T);
    kind.make = [](GameObject& go) -> engine::Transform* { return go.ReplaceTransform<T>(); };
    kind.read = [](engine::Transform& t, const JsonValue& json, ReadContext& ctx) {
      Data data = Data::From(static_cast<const T&>(t));
      if (!ReadFields(json, data, ctx)) return false;
      data.ApplyTo(static_cast<T&>(t));
      return true;
    };
    kind.copy = [](const engine::Transform& from, engine::Transform& to) {
      Data::From(static_cast<const T&>(from)).ApplyTo(static_cast<T&>(to));
    };
    AddKind(std::move(kind));
  }

  void AddSceneCheck(SceneCheck check);
  const std::vector<SceneCheck>& sceneChecks() const { return _sceneChecks; }

  const ContentType* Find(std::string_view name) const;
  const ContentType* Find(const std::type_info& type) const;
  const engine::TransformKind* FindTransformKind(std::string_view key) const;
  const engine::TransformKind* FindTransformKind(const std::type_info& type) const;
  // In registration order.
  const std::vector<std::unique_ptr<engine::TransformKind>>& transformKinds() const { return _transformKinds; }

 private:
  template <class T>
  static ContentType Make(std::string name, ContentKind kind) {
    ContentType t;
    t.name = std::move(name);
    t.kind = kind;
    t.type = typeid(T);
    t.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    t.readFields = [](Object& object, const JsonValue& json, ReadContext& ctx) {
      if constexpr (HasFields<T>) return ReadFields(json, static_cast<T&>(object), ctx);
      else return detail::ExpectObject(json, ctx) && NoFields(json, ctx);
    };
    t.copyFields = [](const Object& from, Object& to, const CloneMap& map) {
      CopyFields(static_cast<const T&>(from), static_cast<T&>(to), map);
    };
    if constexpr (requires(const T& object) { { object.Validate() } -> std::convertible_to<std::string>; })
      t.validate = [](const Object& object) -> std::string { return static_cast<const T&>(object).Validate(); };
    return t;
  }
  static bool NoFields(const JsonValue& json, ReadContext& ctx);
  void Add(ContentType type);
  void AddKind(engine::TransformKind kind);

  std::vector<std::unique_ptr<ContentType>> _types;
  std::unordered_map<std::string_view, const ContentType*> _byName;
  std::unordered_map<std::type_index, const ContentType*> _byType;
  std::vector<std::unique_ptr<engine::TransformKind>> _transformKinds;
  std::vector<SceneCheck> _sceneChecks;
};

// The engine's own component and asset types: each module registers its own (RegisterPhysicsTypes,
// ...), and Engine/RegisterEngineTypes.cpp, above every module, calls them in turn.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
