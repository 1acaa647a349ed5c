/*
 * Picks the sprite for a wave's status and puts it on the display image.
 */
#include "Scripts/TowerDefence/UI/UiWaveStatusDisplay.h"

#include <stdexcept>
#include <string>

namespace Scripts::TowerDefence::UI {

void UiWaveStatusDisplay::SetStatus(WaveStatus status) {
  engine::Sprite* sprite = nullptr;
  switch (status) {
    case WaveStatus::Default: sprite = _defaultStatusSprite.Get(); break;
    case WaveStatus::Current: sprite = _currentWaveStatusSprite.Get(); break;
    case WaveStatus::Completed: sprite = _completedWaveStatusSprite.Get(); break;
    // Thrown before the image is touched, so a stored number such as 3 leaves the sprite shown so
    // far in place.
    default: throw std::out_of_range("status out of range: " + std::to_string(static_cast<int>(status)));
  }
  if (engine::Image* image = _displayImage.Get()) image->SetSprite(sprite);
}

}  // namespace Scripts::TowerDefence::UI
