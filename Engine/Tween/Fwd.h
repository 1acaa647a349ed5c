#pragma once
// Forward declarations of the tween types.
namespace engine {
enum class Ease : int;
enum class LoopType : int;
enum class UpdateType : int;
enum class LinkBehaviour : int;
enum class RotateMode : int;
enum class ShakeRandomnessMode : int;
class Easing;
class Tween;
class Sequence;
class TweenManager;
}  // namespace engine
