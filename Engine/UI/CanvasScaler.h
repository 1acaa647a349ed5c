#pragma once
// CanvasScaler: sets its root canvas's scale factor at each canvas update.
//
// ConstantPixelSize: scaleFactor as set. ScaleWithScreenSize: the screen measured against
// referenceResolution; MatchWidthOrHeight blends the width and height ratios logarithmically by
// matchWidthOrHeight (0 width, 1 height), Expand takes the smaller ratio, Shrink the larger. A scaler
// on a world-space or nested canvas does nothing.
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"

namespace engine {

class Canvas;

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode() const { return _uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor) { _scaleFactor = factor; }
  Vector2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
  ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
  float matchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

  // The factor this scaler gives for a screen of the given size.
  float ComputeScaleFactor(Vector2 screenSize) const;
  // Applies it to the canvas on this object (the canvas update calls it).
  void Handle();

  template <class V>
  void Fields(V& v) {
    v("_uiScaleMode", _uiScaleMode);
    v("_scaleFactor", _scaleFactor);
    v("_referenceResolution", _referenceResolution);
    v("_screenMatchMode", _screenMatchMode);
    v("_matchWidthOrHeight", _matchWidthOrHeight);
  }

  void OnEnable() override { Handle(); }

 private:
  ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1;
  Vector2 _referenceResolution{800, 600};
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0;
};

}  // namespace engine
