#pragma once
#include <span>
#include <vector>

#include "Engine/Core/Random.h"

namespace Scripts::Core::Extensions {

class ListExtensions {
 public:
  // A uniformly chosen element, from the world's seeded source. An empty list raises
  // std::out_of_range: callers pass non-empty lists.
  template <class T>
  static const T& GetRandomItem(std::span<const T> list) {
    if (list.empty()) ThrowEmpty();
    const int index = engine::Random::Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)];
  }
  template <class T>
  static const T& GetRandomItem(const std::vector<T>& list) {
    return GetRandomItem(std::span<const T>(list));
  }

 private:
  [[noreturn]] static void ThrowEmpty();
};

}  // namespace Scripts::Core::Extensions
