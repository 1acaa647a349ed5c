#pragma once
// Readable type names for log lines and errors. The usual primitives map to the names the game's
// texts use ("Boolean", "Int32", "Single", "String"); classes give their name without namespaces.
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);  // fully qualified
std::string ShortTypeName(const std::type_info& type);  // namespaces and template arguments kept, prefix dropped

template <class T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  else if constexpr (std::is_same_v<T, int>) return "Int32";
  else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>) return "Int64";
  else if constexpr (std::is_same_v<T, float>) return "Single";
  else if constexpr (std::is_same_v<T, double>) return "Double";
  else if constexpr (std::is_same_v<T, std::string>) return "String";
  else return ShortTypeName(typeid(T));
}

}  // namespace engine
