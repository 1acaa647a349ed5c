#pragma once
// FpsTracker: samples the frame rate every _checkFpsCooldown seconds into a ring of 32 samples and,
// once the ring has filled and every _pushCooldown seconds after, sends the ring's average to
// analytics as "<_messageText><average>" (e.g. "Average FPS: 58"). Timers run in scaled time.
//
// A frame whose delta time is 0 (time scale 0) carries no rate and is skipped; a sample is clamped to
// the 16-bit cell it is stored in. Nothing runs before injection.
#include <array>
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"

namespace Scripts::Core {

class FpsTracker : public engine::Behaviour {
 public:
  static constexpr int kSampleCount = 32;
  using IAnalyticsService = Services::AnalyticsService::Interfaces::IAnalyticsService;

  // The service belongs to the application scope, which outlives every scene object.
  void Construct(IAnalyticsService& analyticsService, GameSettings& gameSettings);
  void Update() override;

  float PushCooldown() const { return _pushCooldown; }
  float CheckFpsCooldown() const { return _checkFpsCooldown; }
  const std::string& MessageText() const { return _messageText; }
  const std::array<int16_t, kSampleCount>& FpsValues() const { return _fpsValues; }
  bool FpsValuesIsFull() const { return _fpsValuesIsFull; }
  // The integer mean of the ring, truncated.
  int AverageFps() const;

  template <class V>
  void Fields(V& v) {
    v("_pushCooldown", _pushCooldown);
    v("_checkFpsCooldown", _checkFpsCooldown);
    v("_messageText", _messageText);
  }

 private:
  float _pushCooldown = 10;
  float _checkFpsCooldown = 0.5f;
  std::string _messageText = "Average FPS: ";
  std::array<int16_t, kSampleCount> _fpsValues{};
  IAnalyticsService* _analyticsService = nullptr;
  engine::Ref<GameSettings> _gameSettings;
  float _accum = 0;
  int _frames = 0;
  float _timeLeftForPush = 0;
  float _timeLeftForCheckFps = 0;
  int _currentArrayCell = 0;
  bool _fpsValuesIsFull = false;
};

}  // namespace Scripts::Core
