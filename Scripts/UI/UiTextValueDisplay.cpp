/*
 * Formats a float into a 32-byte stack buffer and copies out just the characters written, since
 * to_chars adds no terminator.
 */
#include "Scripts/UI/UiTextValueDisplay.h"

#include <charconv>

namespace Scripts::UI {

std::string UiTextValueDisplay::FormatValue(float value) {
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace Scripts::UI
