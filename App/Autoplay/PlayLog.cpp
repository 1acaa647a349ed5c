#include "Autoplay/PlayLog.h"

#include <cmath>
#include <cstdio>

namespace app::autoplay {

std::string PlayLog::Fixed(double value, int decimals) {
  char text[64];
  // A negative zero would print "-0.00" in one run and "0.00" in another.
  if (value == 0 || std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void PlayLog::Line(double time, const std::string& text) const {
  if (_sink) _sink("[" + Fixed(time) + "] " + text);
}

}  // namespace app::autoplay
