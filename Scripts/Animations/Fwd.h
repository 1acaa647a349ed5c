#pragma once
// Names of the Scripts/Animations types, for headers that need no more than a name.

namespace Scripts::Animations {
class AnimationSettings;
class AnimationShortCuts;
class AnimatorHashes;
class FlyingAnimation;
class ScaleSettings;
class ShakeSettings;
}  // namespace Scripts::Animations

namespace Scripts::Animations::Interfaces {
class IUpdateAnimation;
}  // namespace Scripts::Animations::Interfaces
