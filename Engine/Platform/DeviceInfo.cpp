#include "Engine/Platform/DeviceInfo.h"

namespace engine {

int DeviceInfo::ParseApiLevel(const std::string& description) {
  const size_t at = description.find("API-");
  if (at == std::string::npos) return 0;
  int level = 0;
  for (size_t i = at + 4; i < description.size() && description[i] >= '0' && description[i] <= '9'; ++i) {
    if (level > 100000) return 0;  // no real level; keeps the sum from overflowing
    level = level * 10 + (description[i] - '0');
  }
  return level;
}

}  // namespace engine
