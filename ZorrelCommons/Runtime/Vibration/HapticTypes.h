/*
 * Kinds of haptic feedback, which AndroidTaptic::Haptic turns into vibration lengths and
 * strengths.
 */
#pragma once

namespace ZorrelCommons::Runtime::Vibration {

enum class HapticTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
};

}  // namespace ZorrelCommons::Runtime::Vibration
