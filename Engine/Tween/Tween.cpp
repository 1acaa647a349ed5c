/*
 * Creates tweens and sequences and steers them through small handles. A factory wraps the animated
 * property in a driver and passes it to Adopt, where the current TweenManager takes it over and
 * returns the handle. Handle methods look up the live TweenCore by slot and generation on each
 * call and change nothing when it is gone, though an invalid enum argument can still throw first.
 * Setters write straight into the core, while killing, completing and restarting go through the
 * manager. Sequence calls place items on a timeline tracked by the core's duration and
 * lastPlacement, so the order of those calls matters.
 */
#include "Engine/Tween/Tween.h"

#include <cmath>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Curve.h"
#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/TweenDrivers.h"
#include "Engine/Tween/TweenManager.h"

namespace engine {

using detail::TransformChannel;
using detail::TweenCore;

namespace {

// Logs instead of throwing and hands back a default-constructed handle, so a caller's chain of
// setters can still be written without a check.
Tween NullTarget(const char* factory) {
  Debug::LogError(std::string("Tween::") + factory + ": the target is null");
  return Tween{};
}

// Returns true, after a warning, when the tween sits in a sequence; callers then leave without
// acting. A parent of 0 means the tween stands on its own.
bool ControlsNested(const TweenCore& c, const char* what) {
  if (c.parent == 0) return false;
  Debug::LogWarning(std::string("Tween::") + what + ": a tween placed in a sequence is controlled by its sequence");
  return true;
}

}  // namespace

// ---- factories ---------------------------------------------------------------------------------

Tween Tween::Make(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  // The target is null because the getter and setter hide whichever object they work on. SetTarget
  // can name one later, so that Kill by target finds the tween.
  return Adopt(detail::MakeFunctionDriver<float>(std::move(getter), std::move(setter), end), duration, nullptr);
}
Tween Tween::Make(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
  return Adopt(detail::MakeFunctionDriver<Vector2>(std::move(getter), std::move(setter), end), duration, nullptr);
}
Tween Tween::Make(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return Adopt(detail::MakeFunctionDriver<Vector3>(std::move(getter), std::move(setter), end), duration, nullptr);
}
Tween Tween::Make(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Adopt(detail::MakeFunctionDriver<Color>(std::move(getter), std::move(setter), end), duration, nullptr);
}

// The getter captures from by value and returns the same number each time, so the start does not
// depend on anything onValue does. Virtual(0, 10, 2, fn) has 0 as its start and 10 as its end.
Tween Tween::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
  return Make([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tween::Move(Transform* target, const Vector3& end, float duration) {
  if (!target) return NullTarget("Move");
  // The target goes to two places: the driver that animates it, and Adopt, for the tween's own
  // target.
  return Adopt(detail::MakeVectorDriver(target, TransformChannel::Position, end), duration, target);
}
Tween Tween::LocalMove(Transform* target, const Vector3& end, float duration) {
  if (!target) return NullTarget("LocalMove");
  return Adopt(detail::MakeVectorDriver(target, TransformChannel::LocalPosition, end), duration, target);
}

// Single tweens from all the factories pass through here, and ownership of the driver moves to the
// manager.
Tween Tween::Adopt(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target) {
  return TweenManager::Current().Create(std::move(driver), duration, target);
}

Tween Tween::MoveX(Transform* target, float end, float duration) {
  if (!target) return NullTarget("MoveX");
  // The number after the channel selects the axis: 0 is x, 1 is y and 2 is z, here and in the five
  // methods that follow.
  return Adopt(detail::MakeAxisDriver(target, TransformChannel::Position, 0, end), duration, target);
}
Tween Tween::MoveY(Transform* target, float end, float duration) {
  if (!target) return NullTarget("MoveY");
  return Adopt(detail::MakeAxisDriver(target, TransformChannel::Position, 1, end), duration, target);
}
Tween Tween::MoveZ(Transform* target, float end, float duration) {
  if (!target) return NullTarget("MoveZ");
  return Adopt(detail::MakeAxisDriver(target, TransformChannel::Position, 2, end), duration, target);
}
Tween Tween::LocalMoveX(Transform* target, float end, float duration) {
  if (!target) return NullTarget("LocalMoveX");
  return Adopt(detail::MakeAxisDriver(target, TransformChannel::LocalPosition, 0, end), duration, target);
}
Tween Tween::LocalMoveY(Transform* target, float end, float duration) {
  if (!target) return NullTarget("LocalMoveY");
  return Adopt(detail::MakeAxisDriver(target, TransformChannel::LocalPosition, 1, end), duration, target);
}
Tween Tween::LocalMoveZ(Transform* target, float end, float duration) {
  if (!target) return NullTarget("LocalMoveZ");
  return Adopt(detail::MakeAxisDriver(target, TransformChannel::LocalPosition, 2, end), duration, target);
}

namespace {
// Throws while the driver's arguments are still being built, so a bad mode creates no tween. The
// callers test for a null target first, so a null target with a bad mode is logged and does not
// throw.
RotateMode CheckedMode(RotateMode mode) {
  if (mode != RotateMode::Shortest && mode != RotateMode::Beyond360) throw ArgumentOutOfRangeException("mode");
  return mode;
}

// Unlike CheckedMode this falls back to Full after logging, so an unknown value still gives a
// shake.
ShakeRandomnessMode CheckedShakeMode(ShakeRandomnessMode mode) {
  if (mode == ShakeRandomnessMode::Full || mode == ShakeRandomnessMode::Harmonic) return mode;
  Debug::LogError("Tween shake: unknown randomness mode " + std::to_string(static_cast<int>(mode)) + "; using Full");
  return ShakeRandomnessMode::Full;
}
}  // namespace

Tween Tween::Scale(Transform* target, const Vector3& end, float duration) {
  if (!target) return NullTarget("Scale");
  return Adopt(detail::MakeVectorDriver(target, TransformChannel::LocalScale, end), duration, target);
}
Tween Tween::Scale(Transform* target, float end, float duration) {
  // The null check is left to the vector overload. An end of 2 becomes (2, 2, 2).
  return Scale(target, Vector3(end, end, end), duration);
}

Tween Tween::Rotate(Transform* target, const Vector3& euler, float duration, RotateMode mode) {
  if (!target) return NullTarget("Rotate");
  // The bool chooses the space: false for world rotation, true for local. The jump factories below
  // use the same convention.
  return Adopt(detail::MakeRotationDriver(target, false, euler, CheckedMode(mode)), duration, target);
}
Tween Tween::LocalRotate(Transform* target, const Vector3& euler, float duration, RotateMode mode) {
  if (!target) return NullTarget("LocalRotate");
  return Adopt(detail::MakeRotationDriver(target, true, euler, CheckedMode(mode)), duration, target);
}

Tween Tween::Jump(Transform* target, const Vector3& end, float power, int jumps, float duration) {
  if (!target) return NullTarget("Jump");
  return Adopt(detail::MakeJumpDriver(target, false, end, power, jumps), duration, target);
}
Tween Tween::LocalJump(Transform* target, const Vector3& end, float power, int jumps, float duration) {
  if (!target) return NullTarget("LocalJump");
  return Adopt(detail::MakeJumpDriver(target, true, end, power, jumps), duration, target);
}

Tween Tween::PunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (!target) return NullTarget("PunchPosition");
  // Punches and shakes drive the local channels, unlike Move and Rotate, which work in world
  // space.
  return Adopt(detail::MakePunchDriver(target, TransformChannel::LocalPosition, punch, vibrato, elasticity), duration,
               target);
}
Tween Tween::PunchRotation(Transform* target, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (!target) return NullTarget("PunchRotation");
  return Adopt(detail::MakePunchDriver(target, TransformChannel::LocalRotation, punch, vibrato, elasticity), duration,
               target);
}
Tween Tween::PunchScale(Transform* target, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (!target) return NullTarget("PunchScale");
  return Adopt(detail::MakePunchDriver(target, TransformChannel::LocalScale, punch, vibrato, elasticity), duration,
               target);
}

Tween Tween::ShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato, float randomness,
                           bool fadeOut, ShakeRandomnessMode mode) {
  if (!target) return NullTarget("ShakePosition");
  // strength is a vector, so each axis carries its own amount; the mode is checked before the
  // driver is made.
  return Adopt(detail::MakeShakeDriver(target, TransformChannel::LocalPosition, strength, vibrato, randomness, fadeOut,
                                       CheckedShakeMode(mode)),
               duration, target);
}
Tween Tween::ShakeRotation(Transform* target, float duration, const Vector3& strength, int vibrato, float randomness,
                           bool fadeOut, ShakeRandomnessMode mode) {
  if (!target) return NullTarget("ShakeRotation");
  return Adopt(detail::MakeShakeDriver(target, TransformChannel::LocalRotation, strength, vibrato, randomness, fadeOut,
                                       CheckedShakeMode(mode)),
               duration, target);
}
Tween Tween::ShakeScale(Transform* target, float duration, const Vector3& strength, int vibrato, float randomness,
                        bool fadeOut, ShakeRandomnessMode mode) {
  if (!target) return NullTarget("ShakeScale");
  return Adopt(detail::MakeShakeDriver(target, TransformChannel::LocalScale, strength, vibrato, randomness, fadeOut,
                                       CheckedShakeMode(mode)),
               duration, target);
}

// ---- by target or id ---------------------------------------------------------------------------

int Tween::Kill(const Object* target, bool complete) {
  // Looks the world and manager up through calls that may give null, so killing by target when
  // either is absent returns 0.
  World* world = World::CurrentOrNull();
  TweenManager* m = world ? world->FindService<TweenManager>() : nullptr;
  if (!m || !target) return 0;
  // The const_cast serves only to build a Ref for comparison; the object is not modified through
  // it.
  const Ref<Object> key(const_cast<Object*>(target));
  // target.set is tested first, so tweens that have no target are passed over before references
  // are compared.
  return m->KillWhere([&](const TweenCore& c) { return c.target.set && c.target.object == key; }, complete);
}

int Tween::KillById(std::string_view id, bool complete) {
  World* world = World::CurrentOrNull();
  TweenManager* m = world ? world->FindService<TweenManager>() : nullptr;
  if (!m) return 0;
  // Ids are compared as whole strings, case included; there is no prefix matching.
  return m->KillWhere([&](const TweenCore& c) { return c.id == id; }, complete);
}

// ---- handle ------------------------------------------------------------------------------------

TweenManager* Tween::Manager() const { return _slot ? TweenManager::Find(_manager) : nullptr; }

TweenCore* Tween::Core() const {
  TweenManager* m = Manager();
  // The generation goes along with the slot so that a handle to a finished tween is not taken for
  // a later one in the same slot. The pointer is looked up anew on each call and should not be
  // kept.
  return m ? m->Resolve(_slot, _generation) : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
  TweenCore* c = Core();
  if (!c) return *this;
  // A time above 0 also counts as started, even if startedUp is not yet set.
  if (c->startedUp || c->time > 0) {
    Debug::LogWarning("Tween::SetDelay: the tween has already started; the delay is ignored");
    return *this;
  }
  // Negative, NaN and infinite delays all become 0, so SetDelay(-1) means no delay.
  c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  TweenCore* c = Core();
  if (!c) return *this;
  if (!Easing::IsValid(ease)) {
    Debug::LogError("Tween: unknown ease " + std::to_string(static_cast<int>(ease)) + "; using the default ease");
    // Unset stands for the library default, so an unknown number from content never reaches
    // Easing::Evaluate from here, where it would throw.
    ease = Ease::Unset;
  }
  c->ease = ease;
  // Drops a curve from an earlier call, so that the ease given last is the one in force.
  c->curve.reset();
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  // Stores a private, constant copy: later edits to the caller's curve do not reach the tween. The
  // ease value is left alone.
  if (TweenCore* c = Core()) c->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Checked before the handle is resolved, so a bad type throws even on a handle whose tween has
  // ended. SetUpdate and SetLink do the same.
  if (type != LoopType::Restart && type != LoopType::Yoyo && type != LoopType::Incremental)
    throw ArgumentOutOfRangeException("type");
  TweenCore* c = Core();
  if (!c) return *this;
  // Any negative count is stored as -1 and 0 becomes 1, so -5 gives -1, 0 gives 1 and 3 stays 3.
  // The stored count is therefore never 0.
  c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  c->loopType = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // Only records the flag. From reads it at the moment it is called, so SetRelative has to come
  // before From to affect the start value.
  if (TweenCore* c = Core()) c->relative = relative;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenCore* c = Core()) c->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  // Leaves the update type as it was; the overload below sets both.
  if (TweenCore* c = Core()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool unscaled) {
  if (type != UpdateType::Normal && type != UpdateType::Late) throw ArgumentOutOfRangeException("type");
  if (TweenCore* c = Core()) {
    c->update = type;
    c->unscaled = unscaled;
  }
  return *this;
}

Tween& Tween::SetLink(Object* object, LinkBehaviour behaviour) {
  if (behaviour != LinkBehaviour::KillOnDestroy && behaviour != LinkBehaviour::KillOnDisable)
    throw ArgumentOutOfRangeException("behaviour");
  if (TweenCore* c = Core()) {
    c->link.Assign(object);
    c->linkBehaviour = behaviour;
  }
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  // Changes which object Kill by target matches. The driver is not touched and goes on working
  // with the object it was built for.
  if (TweenCore* c = Core()) c->target.Assign(target);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (TweenCore* c = Core()) c->id = std::move(id);
  return *this;
}

// monostate tells the driver that no explicit start value was given.
Tween& Tween::From() { return FromImpl(std::monostate{}); }
Tween& Tween::From(float value) { return FromImpl(value); }
Tween& Tween::From(const Vector2& value) { return FromImpl(value); }
Tween& Tween::From(const Vector3& value) { return FromImpl(value); }
Tween& Tween::From(const Color& value) { return FromImpl(value); }

// The order of the tests matters: a sequence has no driver to call, and a driver must not be asked
// to touch a target that is gone. Each refusal leaves the tween running as it was.
Tween& Tween::FromImpl(const detail::FromValue& value) {
  TweenCore* c = Core();
  if (!c) return *this;
  if (!c->driver) {
    Debug::LogError("Tween::From: a sequence has no value to start from");
  } else if (c->startedUp) {
    Debug::LogError("Tween::From: the tween has already started");
  } else if (!c->target.Usable()) {
    // Its target is gone: leave it to the next pass, which ends it.
  } else if (!c->driver->From(value, c->relative)) {
    Debug::LogError("Tween::From: the value's type does not fit this tween");
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  // There is one slot per event, so a second call replaces the earlier function; an empty function
  // clears it. The other callback setters work alike.
  if (TweenCore* c = Core()) c->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnPlay(std::function<void()> fn) {
  if (TweenCore* c = Core()) c->onPlay = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenCore* c = Core()) c->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (TweenCore* c = Core()) c->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenCore* c = Core()) c->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (TweenCore* c = Core()) c->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  // Resolves by hand instead of through Core() because the manager itself is needed for the calls
  // below.
  TweenManager* m = Manager();
  TweenCore* c = m ? m->Resolve(_slot, _generation) : nullptr;
  if (!c || ControlsNested(*c, "Kill")) return;
  // Completion has to come first, while the core is still live; KillCore ends the tween.
  if (complete) m->CompleteNow(*c);
  m->KillCore(*c);
}

void Tween::Complete() {
  TweenManager* m = Manager();
  TweenCore* c = m ? m->Resolve(_slot, _generation) : nullptr;
  if (!c || ControlsNested(*c, "Complete")) return;
  // Completes without an explicit kill; what becomes of the tween afterwards is up to the manager.
  m->CompleteNow(*c);
}

void Tween::Pause() {
  TweenCore* c = Core();
  if (!c || ControlsNested(*c, "Pause")) return;
  c->paused = true;
}

void Tween::Play() {
  TweenCore* c = Core();
  // A tween that is not paused returns here, so calling Play twice does not reset playFired a
  // second time.
  if (!c || ControlsNested(*c, "Play") || !c->paused) return;
  c->paused = false;
  // Reset together with paused, so that a resume counts as a new play.
  c->playFired = false;
}

void Tween::Restart() {
  TweenManager* m = Manager();
  TweenCore* c = m ? m->Resolve(_slot, _generation) : nullptr;
  if (!c || ControlsNested(*c, "Restart")) return;
  m->Restart(*c);
}

bool Tween::IsActive() const { return Core() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenCore* c = Core();
  // Reads only the paused flag, so a tween still waiting out its delay counts as playing, and so
  // does one that has not started yet.
  return c && !c->paused;
}

// ---- sequences ---------------------------------------------------------------------------------

Sequence Sequence::Create() { return TweenManager::Current().CreateSequence(); }

Sequence& Sequence::Append(Tween tween) {
  TweenManager* m = Manager();
  // The current duration is the end of the timeline: with a duration of 2, the tween is placed at
  // 2.
  if (TweenCore* s = m ? Core() : nullptr) m->Place(*s, s->duration, tween, false);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  TweenManager* m = Manager();
  // lastPlacement is the start of the item added before, so the joined tween runs alongside it
  // instead of after it.
  if (TweenCore* s = m ? Core() : nullptr) m->Place(*s, s->lastPlacement, tween, false);
  return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
  TweenManager* m = Manager();
  // A negative, NaN or infinite time places the tween at 0.
  if (TweenCore* s = m ? Core() : nullptr) m->Place(*s, std::isfinite(time) && time > 0 ? time : 0.0, tween, false);
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  TweenManager* m = Manager();
  // The final true is what sets this apart from Insert(0, tween), which passes the same time.
  if (TweenCore* s = m ? Core() : nullptr) m->Place(*s, 0, tween, true);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenCore* s = Core();
  // Goes through InsertCallback so that the same start and nesting checks apply.
  return s ? InsertCallback(static_cast<float>(s->duration), std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
  TweenCore* s = Core();
  if (!s) return *this;
  // Items and duration may change only while the sequence is top-level and has not begun; after
  // that the call is logged and dropped, and the function is discarded.
  if (s->startedUp || s->time > 0 || s->parent != 0) {
    Debug::LogError("Sequence: callbacks can only be added to a top-level sequence that has not started");
    return *this;
  }
  const double at = std::isfinite(time) && time > 0 ? time : 0.0;
  s->items.push_back(detail::SequenceItem{at, 0, 0, std::move(fn)});
  // A Join after this starts at the callback's time, not at that of the tween before it.
  s->lastPlacement = at;
  // Grows the timeline only if the callback lies past its end. With a duration of 3, a callback at
  // 5 makes it 5, and one at 1 leaves it at 3.
  s->duration = std::max(s->duration, at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenCore* s = Core();
  if (!s) return *this;
  if (s->startedUp || s->time > 0 || s->parent != 0) {
    Debug::LogError("Sequence: intervals can only be added to a top-level sequence that has not started");
    return *this;
  }
  // Must be set before duration grows, so that it marks the start of the gap. With a duration of 2
  // and an interval of 1, a following Join lands at 2 and a following Append at 3.
  s->lastPlacement = s->duration;
  // No item is stored for the gap; it exists only as added duration. Zero, negative or non-finite
  // seconds add nothing, yet lastPlacement has still moved to the end.
  if (std::isfinite(seconds) && seconds > 0) s->duration += seconds;
  return *this;
}

}  // namespace engine
