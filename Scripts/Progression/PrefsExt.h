#pragma once
// Booleans in the preference store, as the integers 1 and 0.
#include <string_view>

#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Progression/BoolExtensions.h"

namespace Scripts::Progression {

class PrefsExt {
 public:
  static bool GetBool(std::string_view key, bool defaultValue = false) {
    return BoolExtensions::ToBool(engine::PlayerPrefs::GetInt(key, BoolExtensions::ToInt(defaultValue)));
  }
  static void SetBool(std::string_view key, bool value) { engine::PlayerPrefs::SetInt(key, BoolExtensions::ToInt(value)); }
};

}  // namespace Scripts::Progression
