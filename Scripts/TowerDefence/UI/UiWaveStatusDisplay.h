#pragma once
// A wave's status icon: one sprite per status on one image. For scene wiring; the wave bar does not
// drive it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Scripts/TowerDefence/UI/WaveStatus.h"

namespace Scripts::TowerDefence::UI {

class UiWaveStatusDisplay : public engine::Behaviour {
 public:
  // Throws std::out_of_range naming "status" for a value outside the enumeration.
  void SetStatus(WaveStatus status);

  template <class V>
  void Fields(V& v) {
    v("_defaultStatusSprite", _defaultStatusSprite);
    v("_currentWaveStatusSprite", _currentWaveStatusSprite);
    v("_completedWaveStatusSprite", _completedWaveStatusSprite);
    v("_displayImage", _displayImage);
  }

 private:
  engine::Ref<engine::Sprite> _defaultStatusSprite;
  engine::Ref<engine::Sprite> _currentWaveStatusSprite;
  engine::Ref<engine::Sprite> _completedWaveStatusSprite;
  engine::Ref<engine::Image> _displayImage;
};

}  // namespace Scripts::TowerDefence::UI
