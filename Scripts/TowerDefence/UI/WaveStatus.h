#pragma once
// Where a wave stands in its level. Content stores the numbers.
namespace Scripts::TowerDefence::UI {

enum class WaveStatus : int {
  Default = 0,
  Current = 1,
  Completed = 2,
};

}  // namespace Scripts::TowerDefence::UI
