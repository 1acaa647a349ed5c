#include "Engine/Platform/DeviceInfo.h"

namespace engine {

int DeviceInfo::ParseApiLevel(const std::string& description) {
  const size_t at = description.find("API-");
  if (at == std::string::npos) return 0;
  int level = 0;
  bool any = false;
  for (size_t i = at + 4; i < description.size() && description[i] >= '0' && description[i] <= '9' && level < 100000; ++i) {
    level = level * 10 + (description[i] - '0');
    any = true;
  }
  return any ? level : 0;
}

}  // namespace engine
