#pragma once
// One info bar of the shop window: the value now and the gain of the next level, as two fills that
// ease toward their targets after the frame's updates.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/UI/Upgrades/UpgradeInfo.h"

namespace Scripts::UI::Upgrades {

class UiUpgradeInfoDisplay : public engine::Behaviour {
 public:
  void Setup(const UpgradeInfo& info);
  void LerpImmediate();
  void LateUpdate() override;

  float EndCurrentFillAmount() const { return _endCurrentFillAmount; }
  float EndAdditiveFillAmount() const { return _endAdditiveFillAmount; }

  template <class V>
  void Fields(V& v) {
    v("_roundValue", _roundValue);
    v("_lerpSpeed", _lerpSpeed);
    v("_currentValueFillDisplay", _currentValueFillDisplay);
    v("_additiveValueFillDisplay", _additiveValueFillDisplay);
    v("_title", _title);
    v("_currentValueDisplay", _currentValueDisplay);
    v("_additiveValueDisplay", _additiveValueDisplay);
  }

 private:
  bool _roundValue = false;
  float _lerpSpeed = 5;
  engine::Ref<engine::Image> _currentValueFillDisplay;
  engine::Ref<engine::Image> _additiveValueFillDisplay;
  engine::Ref<engine::TextLabel> _title;
  engine::Ref<engine::TextLabel> _currentValueDisplay;
  engine::Ref<engine::TextLabel> _additiveValueDisplay;
  float _endCurrentFillAmount = 0;
  float _endAdditiveFillAmount = 0;
};

// A level mark of the shop: reached or not.
class UiLevelCell : public engine::Behaviour {
 public:
  void SetDisplay(bool reached);

  template <class V>
  void Fields(V& v) {
    v("_fill", _fill);
    v("_levelIsNotReached", _levelIsNotReached);
    v("_levelIsReached", _levelIsReached);
  }

 private:
  engine::Ref<engine::Image> _fill;
  engine::Color _levelIsNotReached = engine::Color::white;
  engine::Color _levelIsReached = engine::Color::white;
};

// Marks the fill images of the shop's bars.
class UiUpgradeFillDisplay : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::UI::Upgrades
