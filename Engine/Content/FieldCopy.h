#pragma once
// Copies declared fields from one object to another of the same type, as Instantiate does: values by
// value, and every Ref whose target was copied along (a CloneMap) pointed at that copy instead; Refs
// to anything outside the copied tree are kept. Fields that are not declared keep the target's
// constructor defaults.
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Fields.h"

namespace engine {

// Original object (by handle slot) -> its copy.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { _copies[original->HandleSlot()] = copy; }
  Object* Find(const Object* original) const {
    if (!original) return nullptr;
    auto it = _copies.find(original->HandleSlot());
    return it == _copies.end() ? nullptr : it->second;
  }

  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    T* target = ref.Get();
    if (!target) return ref;
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) object = target;
    else object = dynamic_cast<const Object*>(target);
    Object* copy = Find(object);
    if (!copy) return ref;
    return Ref<T>(dynamic_cast<T*>(copy));
  }

 private:
  std::unordered_map<uint32_t, Object*> _copies;
};

namespace detail {

template <class F> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};

// Whether copying F may meet a Ref (records are walked field by field, plain values assigned).
template <class F> struct NeedsRemap : std::bool_constant<HasFields<F>> {};
template <class T> struct NeedsRemap<Ref<T>> : std::true_type {};
template <class T, class A> struct NeedsRemap<std::vector<T, A>> : NeedsRemap<T> {};
template <class T, size_t N> struct NeedsRemap<std::array<T, N>> : NeedsRemap<T> {};
template <class T> struct NeedsRemap<std::optional<T>> : NeedsRemap<T> {};

template <class F> void CopyValue(const F& from, F& to, const CloneMap& map);

struct FieldAddresses {
  std::vector<const void*> fields;
  template <class F> void operator()(const char*, F& field) { fields.push_back(&field); }
};

struct FieldAssigner {
  const std::vector<const void*>& fields;
  const CloneMap& map;
  size_t next = 0;
  template <class F> void operator()(const char*, F& field) {
    CopyValue(*static_cast<const F*>(fields[next++]), field, map);
  }
};

template <class T>
void CopyRecord(const T& from, T& to, const CloneMap& map) {
  // Same type, so both walks meet the same fields in the same order.
  FieldAddresses sources;
  VisitFields(const_cast<T&>(from), sources);
  FieldAssigner assign{sources.fields, map};
  VisitFields(to, assign);
}

template <class F>
void CopyValue(const F& from, F& to, const CloneMap& map) {
  if constexpr (!NeedsRemap<F>::value) {
    to = from;
  } else if constexpr (IsRef<F>::value) {
    to = map.Remap(from);
  } else if constexpr (HasFields<F>) {
    CopyRecord(from, to, map);
  } else if constexpr (requires { typename F::value_type; from.size(); to.clear(); to.emplace_back(); }) {
    to.clear();
    to.reserve(from.size());
    for (const auto& item : from) CopyValue(item, to.emplace_back(), map);
  } else if constexpr (requires { from.has_value(); }) {
    if (!from) {
      to.reset();
      return;
    }
    if (!to) to.emplace();
    CopyValue(*from, *to, map);
  } else {
    for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
  }
}

}  // namespace detail

// Copies every declared field of from into to (both of type T).
template <class T>
void CopyFields(const T& from, T& to, const CloneMap& map) {
  if constexpr (HasFields<T>) detail::CopyRecord(from, to, map);
}

}  // namespace engine
