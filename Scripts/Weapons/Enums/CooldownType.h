#pragma once
namespace Scripts::Weapons::Enums {

// Constant: a shot waits the attack cool-down; Fork: no wait, only the magazine limits the fire.
enum class CooldownType { Constant = 0, Fork = 1 };

}  // namespace Scripts::Weapons::Enums
