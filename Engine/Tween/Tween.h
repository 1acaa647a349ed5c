#pragma once
// Tweens: values eased over time by the frame loop.
//
//   Tween::LocalMove(transform, {0, 1, 0}, 0.5f).SetEase(Ease::InOutSine).SetLink(gameObject).OnComplete(fn);
//
// A Tween is a handle (slot and generation in the world's TweenManager). Copy it freely and keep it
// anywhere: once the tween has ended (completed or killed), or while its world is gone or not the
// current one, the handle reads inactive and every call on it does nothing (a null handle too).
// Settings are meant to be chained right after the factory; SetDelay on a started tween is ignored.
//
// Timing
// - A tween first moves in the first tween pass after it was made (the same frame when it was made
//   before the pass), by that frame's delta time. Scaled tweens stand still while the time scale is 0;
//   SetUpdate(true) tweens count unscaled time. Normal tweens advance in LoopPhase::Tweens (after
//   Update and the async waits), Late ones in LoopPhase::LateTweens (after LateUpdate).
// - SetDelay counts before the first loop only. A "to" tween reads its start value at its first update
//   after the delay, so whatever happens to the target before then (a reparent, another tween) is its
//   starting point. From(...) fixes the start at once and writes it at once.
// - Loops: SetLoops(n, type) plays n cycles, -1 for ever (0 counts as 1). Restart replays from the
//   start; Yoyo plays every second cycle backwards (the ease reversed in time), so an even count ends
//   where it began; Incremental moves start and end on by the change each cycle.
// - Relative: the given end is an offset from the start value. SpeedBased: the duration is read as
//   units (or degrees) per second and becomes distance / speed when the start is read.
// - The default ease is OutQuad (Easing::Default); sequences run their timeline linearly by default.
//   SetEase(AnimationCurve) evaluates the curve at progress 0..1.
//
// Callbacks
//   OnPlay         each time the tween starts moving: its first update, and the first after Play()
//                  or Restart()
//   OnStart        once, at the first update after the delay, after the start value was read
//   OnUpdate       after every update that moved the tween
//   OnStepComplete at the end of every cycle
//   OnComplete     once, after the last cycle (never for an endless tween unless Complete() ends it);
//                  never on Kill(). Kill(true) completes first, so it fires then.
//   OnKill         once, on every end: completion, Kill, a link or target that died. The handle
//                  already reads inactive inside it.
// One callback of each kind per tween; setting it again replaces it.
//
// Lifetimes
// - A tween made by a transform shortcut holds its transform by Ref as its target; SetTarget sets the
//   target of any tween (the UI module keys its image and label tweens this way). Kill(target) kills
//   every running top-level tween with exactly that target (a tween on a transform is not found by
//   its GameObject). A tween whose target is destroyed, or is being destroyed, is killed before it writes
//   again: silently, but OnKill runs.
// - SetLink(object) kills the tween when the object (or the GameObject that owns it) is destroyed;
//   LinkBehaviour::KillOnDisable also when it is inactive in the hierarchy (a behaviour: not active and
//   enabled). Links are checked every pass, while paused and during the delay too.
// - When the world shuts down, remaining tweens are dropped without callbacks.
//
// Sequences (Sequence::Create()) place tweens on a timeline: Append after everything, Join at the
// start of the previous placement (tween, callback or interval), Insert at a time, Prepend before
// everything (shifting the rest).
// A placed tween belongs to its sequence: its own update settings are ignored, control calls on it
// log a warning, endless loops count as one, speed-based timing is off. It reads its start when the
// playhead first reaches it; its OnComplete fires each time the playhead passes its end going forward.
// Callbacks placed on the timeline fire whenever the playhead crosses them, in either direction.
// A sequence takes no more tweens once it has started.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Engine/Core/Fwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Fwd.h"

namespace engine {

class AnimationCurve;

enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };
enum class UpdateType : int { Normal = 0, Late = 1 };
enum class LinkBehaviour : int { KillOnDestroy = 0, KillOnDisable = 1 };
// Shortest turns along the shorter arc between the two orientations; Beyond360 eases each Euler
// angle from the current one (read back in [0, 360)) to the given one, so 0 -> 720 spins twice.
enum class RotateMode : int { Shortest = 0, Fast = Shortest, Beyond360 = 1 };
// Full: each swing turns from the opposite of the last by up to the randomness, straight moves
// between swings. Harmonic: turns by a quarter of that at most, with sine-smoothed moves.
enum class ShakeRandomnessMode : int { Full = 0, Harmonic = 1 };

namespace detail {
struct TweenCore;
class TweenDriver;
template <class T>
struct TweenValueOf {
  using type = T;
};
template <class T>
requires std::is_arithmetic_v<T>
struct TweenValueOf<T> {
  using type = float;
};
template <class T>
concept TweenValue =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;
using FromValue = std::variant<std::monostate, float, Vector2, Vector3, Color>;
}  // namespace detail

class Tween {
 public:
  Tween() = default;

  // ---- generic tweens ----
  // Eases the value read by getter towards end, writing it through setter. Give it a target with
  // SetTarget when the setter writes into a scene object.
  template <class T, class Getter, class Setter>
  static Tween To(Getter&& getter, Setter&& setter, const T& end, float duration) {
    using V = typename detail::TweenValueOf<T>::type;
    static_assert(detail::TweenValue<V>, "Tween::To tweens float, Vector2, Vector3 or Color");
    return Make(std::function<V()>(std::forward<Getter>(getter)), std::function<void(V)>(std::forward<Setter>(setter)),
                static_cast<V>(end), duration);
  }
  // Calls onValue with a value eased from `from` to `to` (0 -> 1 for a plain progress callback).
  static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);

  // ---- transform shortcuts (the tween's target is the transform) ----
  static Tween Move(Transform* target, const Vector3& end, float duration);
  static Tween LocalMove(Transform* target, const Vector3& end, float duration);
  static Tween MoveX(Transform* target, float end, float duration);
  static Tween MoveY(Transform* target, float end, float duration);
  static Tween MoveZ(Transform* target, float end, float duration);
  static Tween LocalMoveX(Transform* target, float end, float duration);
  static Tween LocalMoveY(Transform* target, float end, float duration);
  static Tween LocalMoveZ(Transform* target, float end, float duration);
  static Tween Scale(Transform* target, const Vector3& end, float duration);  // local scale
  static Tween Scale(Transform* target, float end, float duration);
  // Euler angles in degrees. With SetRelative the angles are added to the start rotation about the
  // object's own axes (start * Euler(angles * progress)), whatever the mode.
  static Tween Rotate(Transform* target, const Vector3& euler, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Transform* target, const Vector3& euler, float duration,
                           RotateMode mode = RotateMode::Shortest);
  // Moves to end while hopping `jumps` times (at least 1), each hop a parabola `power` high above the
  // straight line; the eased progress drives both.
  static Tween Jump(Transform* target, const Vector3& end, float power, int jumps, float duration);
  static Tween LocalJump(Transform* target, const Vector3& end, float power, int jumps, float duration);

  // Punch: swings `vibrato` times (half oscillations, at least 1) about the start, first towards
  // start + punch, shrinking linearly to nothing; swings away from the punch are scaled by elasticity
  // (0..1). Position and scale are local; rotation punches are Euler degrees about the object's axes.
  static Tween PunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchRotation(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  // Shake: `vibrato` swings (at least 1) to random offsets of up to `strength` per axis, the next
  // swing turning away from the opposite of the last by up to `randomness` degrees; with fadeOut
  // the swings shrink linearly. The offsets are drawn from the world's Random when the tween is
  // made; the shake always ends exactly at its start. Same spaces as the punches. Relative, From and
  // SpeedBased do not apply to punches and shakes.
  static Tween ShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true,
                             ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
  static Tween ShakeRotation(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true,
                             ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
  static Tween ShakeScale(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true,
                          ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

  // ---- by target or id ----
  // Kills (or completes and kills) every running top-level tween on target; returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);

  // ---- settings (chainable) ----
  Tween& SetDelay(float seconds);
  // An unknown ease is logged and replaced by the default.
  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetRelative(bool relative = true);
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetUpdate(bool unscaled);
  Tween& SetUpdate(UpdateType type, bool unscaled = false);
  Tween& SetLink(Object* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
  Tween& SetTarget(Object* target);
  Tween& SetId(std::string id);
  // Fixes the start value now and writes it now; the tween then runs to its given end. Without an
  // argument the given end becomes the start and the current value the end. SetRelative must come
  // first to apply. The value's type must match the tween's (Euler degrees for rotations).
  Tween& From();
  Tween& From(float value);
  Tween& From(const Vector2& value);
  Tween& From(const Vector3& value);
  Tween& From(const Color& value);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnPlay(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // ---- control ----
  void Kill(bool complete = false);
  // Jumps to the end (the end of the current cycle for an endless tween), fires OnComplete and ends.
  void Complete();
  void Pause();
  void Play();
  // Back to the start value and the start of the delay, playing.
  void Restart();

  bool IsActive() const;
  // Active and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const;

  bool operator==(const Tween& other) const = default;

 protected:
  friend class TweenManager;
  Tween(uint32_t manager, uint32_t slot, uint32_t generation)
      : _manager(manager), _slot(slot), _generation(generation) {}
  detail::TweenCore* Core() const;
  TweenManager* Manager() const;

 private:
  static Tween Make(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween Make(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween Make(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween Make(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  Tween& FromImpl(const detail::FromValue& value);
  // Hands a built driver to the current world's manager.
  static Tween Adopt(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target);

  uint32_t _manager = 0;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float time, Tween tween);
  Sequence& Prepend(Tween tween);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float time, std::function<void()> fn);
  Sequence& AppendInterval(float seconds);

 private:
  friend class TweenManager;
  using Tween::Tween;
};

}  // namespace engine
