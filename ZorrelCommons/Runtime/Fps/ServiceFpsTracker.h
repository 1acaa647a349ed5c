#pragma once
// ServiceFpsTracker: smoothed frame times in unscaled seconds: the shortest and longest frame and an
// exponential mean (a tenth of the way toward each frame). Step restarts the extremes from the
// current frame; before the first frame the shortest reads as a huge time, never 0.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Fps {

class ServiceFpsTracker : public engine::Behaviour {
 public:
  static constexpr float kNoFrameYet = 2147483648.0f;

  void Step();

  float MinDelta() const { return _minDelta; }
  float MidDelta() const { return _midDelta; }
  float MaxDelta() const { return _maxDelta; }

  void Update() override;

 private:
  // As Step leaves it, so that the first frame sets it.
  float _minDelta = kNoFrameYet;
  float _midDelta = 0;
  float _maxDelta = 0;
};

}  // namespace ZorrelCommons::Runtime::Fps
