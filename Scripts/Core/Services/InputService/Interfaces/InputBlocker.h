#pragma once
// What can hold the game's input off. Each keeps its own switch, so that one ending never turns
// input back on under another that is still up.
namespace Scripts::Core::Services::InputService::Interfaces {

enum class InputBlocker {
  MessageWindow = 0,        // the result windows: level won or lost, wave or siege completed
  TemporaryUpgrades = 1,    // the level-up choice
  UpgradeShop = 2,          // the shared shop window
  StoragePopup = 3,         // the storage upgrade popup
  CameraDemonstration = 4,  // while any camera demonstration runs
};

inline constexpr int kInputBlockerCount = 5;

}  // namespace Scripts::Core::Services::InputService::Interfaces
