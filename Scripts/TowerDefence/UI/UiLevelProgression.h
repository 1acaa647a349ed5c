#pragma once
// The wave bar of a tower-defence level: the level title, one division mark between consecutive
// waves, the completed part and the part of the wave in progress.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/TowerDefence/UI/UiWaveDivision.h"

namespace Scripts::TowerDefence::UI {

class UiLevelProgression : public engine::Behaviour, public engine::Injectable<UiLevelProgression> {
 public:
  UiLevelProgression() {
    _uiWaveDivisions.reserve(4);
    _tweens.reserve(2);
  }

  // The bar starts hidden.
  void Construct();

  // Shows the level: fills empty, marks for its waves, the first wave in progress.
  void Setup(Levels::LevelConfig* levelConfig);
  // Destroys the marks.
  void Clear();
  // currentWave: the number of completed waves.
  void UpdateDisplay(int currentWave);
  // Each mark pops, 0.1 s after the one before.
  void SnakePopEffect();
  void SetLevelCompleted();
  // Fades the bar in over 0.4 s.
  engine::Tween ShowDisplay();
  // Fades the bar out over 0.4 s, then switches it off and runs onHidden (the tween's own completion
  // does the switching, so callers pass theirs here).
  engine::Tween HideDisplay(std::function<void()> onHidden = {});

  std::vector<UiWaveDivision*> Divisions() const;
  UiWaveDivision* CurrentDivision() const { return _currentDivision.Get(); }

  // Scrolls the in-progress fill's texture.
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_wavePrefix", _wavePrefix);
    v("_lerpFillDuration", _lerpFillDuration);
    v("_tilingSpeed", _tilingSpeed);
    v("_currentWaveFillDefaultSize", _currentWaveFillDefaultSize);
    v("_displaysRoot", _displaysRoot);
    v("_waveTitle", _waveTitle);
    v("_currentWaveFill", _currentWaveFill);
    v("_completedWaveFill", _completedWaveFill);
    v("_bossIcon", _bossIcon);
    v("_canvasGroup", _canvasGroup);
    v("_uiWaveDivisionTemplate", _uiWaveDivisionTemplate);
  }

 private:
  void KillFillTweens();
  engine::Tween LerpCurrentWaveFill(float target);
  engine::Tween LerpCompletedWaveFill(float target);
  void SetCurrentWaveWidth(float width);

  std::string _wavePrefix = "Wave";
  float _lerpFillDuration = 1;
  float _tilingSpeed = 3;
  engine::Vector2 _currentWaveFillDefaultSize;
  engine::Ref<engine::RectTransform> _displaysRoot;
  engine::Ref<engine::TextLabel> _waveTitle;
  engine::Ref<engine::RawImage> _currentWaveFill;
  engine::Ref<engine::Image> _completedWaveFill;
  engine::Ref<engine::Image> _bossIcon;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<UiWaveDivision> _uiWaveDivisionTemplate;

  std::vector<engine::Ref<UiWaveDivision>> _uiWaveDivisions;
  std::vector<engine::Tween> _tweens;
  engine::Ref<Levels::LevelConfig> _currentLevelConfig;
  engine::Ref<UiWaveDivision> _currentDivision;
};

}  // namespace Scripts::TowerDefence::UI
