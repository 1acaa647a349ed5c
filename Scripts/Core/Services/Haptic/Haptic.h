#pragma once
// The pulse a game event asks for; settings (HapticSettings, each weapon) pick one per event.
// Numbered as content files store them.
namespace Scripts::Core::Services::Haptic {

enum class Haptic { None = 0, Light = 1, Medium = 2, Heavy = 3, Selection = 4, Success = 5, Warning = 6, Failure = 7 };

}  // namespace Scripts::Core::Services::Haptic
