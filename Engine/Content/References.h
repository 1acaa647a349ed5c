#pragma once
// Ref<T> as a declared field: references to assets, templates, and objects or components of the same
// file. In content JSON a reference is an object with one key, or null for none:
//
//   {"asset": "<asset id>"}        an asset (loaded on first use); T is its type or a base
//   {"template": "<template id>"}  a template's root object; T may be GameObject, Transform, or a
//                                  component (or interface) on the root, e.g. Ref<PlayerUnit> _heroTemplate
//   {"object": <local id>}         an object of this scene or template file; T as for a template
//   {"component": <local id>}      a component of this file, which must be a T
//
// For an object or template, T = GameObject gives the object itself, any other T its first component
// that is a T. Lists of references are std::vector<Ref<T>>. Asset files may hold asset and template
// references only. Writing (saved records) gives {"asset": id} and {"template": id}; a reference to a
// scene object is written as null, since its local id exists only in its file.
//
// Tests and tools set a reference field by name with SetFieldRef / SetFieldRefs (the same object rule).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Serialization/Fields.h"

namespace engine {

class AssetDatabase;

// The local ids of the scene or template file being read; labels read "object 'Hero' (id 3)".
struct LocalIds {
  struct Entry {
    Object* object = nullptr;
    bool component = false;
    std::string label;
  };
  std::unordered_map<int64_t, Entry> entries;
};

// What content loading threads through a field read.
class ContentReadContext : public ReadContext {
 public:
  AssetDatabase* database = nullptr;
  const LocalIds* locals = nullptr;  // null while reading an asset file
};

namespace detail {

template <class F> struct RefTarget {};
template <class T> struct RefTarget<Ref<T>> { using type = T; };

struct RefKind {
  std::string (*typeName)();
  bool (*accepts)(Object*);

  template <class T>
  static RefKind For() {
    return {&TypeName<T>, [](Object* o) { return o && dynamic_cast<T*>(o) != nullptr; }};
  }
};

// The object itself when it is accepted, else (for a GameObject) its first accepted component.
Object* PickAccepted(Object* candidate, const RefKind& kind);
bool ReadReference(const JsonValue& json, const RefKind& kind, ReadContext& ctx, Object*& out);
void WriteReference(JsonWriter& w, const Object* target);

template <class T>
const Object* AsObject(const T* p) {
  if constexpr (std::is_base_of_v<Object, T>) return p;
  else return dynamic_cast<const Object*>(p);
}

std::string RefFieldMismatch(std::string_view field, const Object* target, const std::string& typeName);

}  // namespace detail

template <class T>
struct FieldCodec<Ref<T>> {
  static void Write(JsonWriter& w, const Ref<T>& ref) { detail::WriteReference(w, detail::AsObject(ref.Get())); }
  static bool Read(const JsonValue& json, Ref<T>& out, ReadContext& ctx) {
    Object* target = nullptr;
    if (!detail::ReadReference(json, detail::RefKind::For<T>(), ctx, target)) return false;
    out = Ref<T>(target ? dynamic_cast<T*>(target) : nullptr);
    return true;
  }
};

namespace detail {
struct RefSetter {
  std::string_view name;
  const std::vector<Object*>& targets;
  bool list;
  bool found = false;
  std::string error{};

  template <class F>
  void operator()(const char* fieldName, F& field) {
    if (found || name != fieldName) return;
    found = true;
    if constexpr (requires { typename RefTarget<F>::type; }) {
      if (list) error = "field '" + std::string(name) + "' is a single reference";
      else Assign(field, targets.empty() ? nullptr : targets.front());
    } else if constexpr (requires { typename RefTarget<typename F::value_type>::type; field.push_back({}); }) {
      if (!list) {
        error = "field '" + std::string(name) + "' is a list of references";
        return;
      }
      F items;
      for (Object* target : targets) {
        if (!Assign(items.emplace_back(), target)) return;
      }
      field = std::move(items);
    } else {
      error = "field '" + std::string(name) + "' is not a reference";
    }
  }

  template <class T>
  bool Assign(Ref<T>& ref, Object* target) {
    if (!target) {
      ref = {};
      return true;
    }
    Object* picked = PickAccepted(target, RefKind::For<T>());
    if (!picked) {
      error = RefFieldMismatch(name, target, TypeName<T>());
      return false;
    }
    ref = Ref<T>(dynamic_cast<T*>(picked));
    return true;
  }
};

template <class T>
Result<void> FinishRefSetter(const RefSetter& setter) {
  if (!setter.found) return Failure{"no field '" + std::string(setter.name) + "' in " + TypeName<T>()};
  if (!setter.error.empty()) return Failure{setter.error};
  return {};
}
}  // namespace detail

// Points a Ref field at target (null clears it); a GameObject given for a component-typed field
// gives its first component of that type.
template <HasFields T>
Result<void> SetFieldRef(T& record, std::string_view name, Object* target) {
  const std::vector<Object*> targets{target};
  detail::RefSetter setter{name, targets, false};
  VisitFields(record, setter);
  return detail::FinishRefSetter<T>(setter);
}

// Replaces a std::vector<Ref<T>> field by references to targets, in order.
template <HasFields T>
Result<void> SetFieldRefs(T& record, std::string_view name, const std::vector<Object*>& targets) {
  detail::RefSetter setter{name, targets, true};
  VisitFields(record, setter);
  return detail::FinishRefSetter<T>(setter);
}

}  // namespace engine
