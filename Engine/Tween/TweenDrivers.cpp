/*
 * Turns eased progress into values and writes them to a transform or through a setter, with one
 * driver class for each way of moving. A driver gets its start and end from Startup, or earlier
 * from From, which makes a later Startup do nothing in the kinds that support it. Apply then
 * computes each value afresh from that stored start, so errors don't build up from frame to frame.
 * The transform drivers look their target up again on each access and skip the write when it is
 * gone. The concrete classes stay private to this unit, and the Make functions at the end hand
 * them out as TweenDriver pointers.
 */
#include "Engine/Tween/TweenDrivers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"

namespace engine::detail {
namespace {

// Progress is deliberately not clamped in these overloads: an ease that overshoots to 1.1 between
// 0 and 10 must give 11. They have to stand above LerpDriver, because a template call with plain
// floats finds only overloads declared before it.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }

float Length(float v) { return std::fabs(v); }
float Length(Vector2 v) { return v.magnitude(); }
float Length(const Vector3& v) { return v.magnitude(); }
// Alpha counts as a fourth dimension, so a pure fade from alpha 1 to 0 has length 1 and not 0.
float Length(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

// Start, end and the given value of a tween between two values of one type.
template <class T>
class LerpDriver : public TweenDriver {
 public:
  explicit LerpDriver(const T& given) : _given(given) {}

  // A relative end is worked out once, here: with a current value of 3 and 2 given, the tween runs
  // from 3 to 5. After From has fixed both ends the early return keeps them, since reading again
  // would pick up the value From itself wrote.
  void Startup(bool relative) override {
    if (_fixed) return;
    const T current = Read();
    _start = current;
    _end = relative ? current + _given : _given;
  }
  void Apply(float t) override { Write(Lerp(_start, _end, t)); }
  // Meaningful only once Startup or From has set both ends; before that both still hold their
  // initial values.
  float Distance() const override { return Length(_end - _start); }
  // Moves the range on by its own length, so 0 to 10 becomes 10 to 20. The change has to be taken
  // before the start is overwritten.
  void Increment() override {
    const T change = _end - _start;
    _start = _end;
    _end = _end + change;
  }
  // The current value is read before anything is written, because the write below replaces it in
  // the target. With no argument, an object at 3 and 5 given jumps to 5 and eases back to 3; when
  // relative it jumps to 8 instead.
  bool From(const FromValue& value, bool relative) override {
    const T current = Read();
    if (std::holds_alternative<std::monostate>(value)) {
      _start = relative ? current + _given : _given;
      _end = current;
    } else if (const T* from = std::get_if<T>(&value)) {
      _start = *from;
      _end = relative ? current + _given : _given;
    } else {
      // A value of another type ends here with nothing written and the driver not fixed, so a
      // later Startup still reads the start as usual.
      return false;
    }
    _fixed = true;
    Write(_start);
    return true;
  }

 protected:
  virtual T Read() const = 0;
  virtual void Write(const T& value) = 0;

  T _given;
  T _start{};
  T _end{};
  bool _fixed = false;
};

template <class T>
class FunctionDriver final : public LerpDriver<T> {
 public:
  FunctionDriver(std::function<T()> getter, std::function<void(T)> setter, const T& end)
      : LerpDriver<T>(end), _getter(std::move(getter)), _setter(std::move(setter)) {}

 private:
  // An empty getter is allowed and yields a value-initialised T, and an empty setter makes Write
  // do nothing, so neither throws bad_function_call.
  T Read() const override { return _getter ? _getter() : T{}; }
  void Write(const T& value) override {
    if (_setter) _setter(value);
  }
  std::function<T()> _getter;
  std::function<void(T)> _setter;
};

// Rotation leaves the switch and is read as local Euler angles after it, which also gives the
// function a return on every path.
Vector3 ReadVector(const Transform& t, TransformChannel channel) {
  switch (channel) {
    case TransformChannel::Position: return t.position();
    case TransformChannel::LocalPosition: return t.localPosition();
    case TransformChannel::LocalScale: return t.localScale();
    case TransformChannel::LocalRotation: break;
  }
  return t.localEulerAngles();
}

void WriteVector(Transform& t, TransformChannel channel, const Vector3& v) {
  switch (channel) {
    case TransformChannel::Position: t.SetPosition(v); return;
    case TransformChannel::LocalPosition: t.SetLocalPosition(v); return;
    case TransformChannel::LocalScale: t.SetLocalScale(v); return;
    case TransformChannel::LocalRotation: t.SetLocalEulerAngles(v); return;
  }
}

// With no transform left, Read gives zero and Write does nothing. Subclasses can change the path
// by overriding Apply and still keep the reading, From, Distance and Increment.
class VectorDriver : public LerpDriver<Vector3> {
 public:
  VectorDriver(Transform* target, TransformChannel channel, const Vector3& end)
      : LerpDriver<Vector3>(end), _target(target), _channel(channel) {}

 protected:
  Vector3 Read() const override {
    const Transform* t = _target.Get();
    return t ? ReadVector(*t, _channel) : Vector3{};
  }
  void Write(const Vector3& value) override {
    if (Transform* t = _target.Get()) WriteVector(*t, _channel, value);
  }
  Ref<Transform> _target;
  TransformChannel _channel;
};

class AxisDriver final : public LerpDriver<float> {
 public:
  AxisDriver(Transform* target, TransformChannel channel, int axis, float end)
      : LerpDriver<float>(end), _target(target), _channel(channel), _axis(axis) {}

 private:
  float Read() const override {
    const Transform* t = _target.Get();
    return t ? ReadVector(*t, _channel)[_axis] : 0.0f;
  }
  void Write(const float& value) override {
    Transform* t = _target.Get();
    if (!t) return;
    // The whole vector is read again for each write, so only one component is replaced and the
    // other two keep what other code gave them meanwhile. That lets separate tweens drive x and y
    // of one transform at once.
    Vector3 v = ReadVector(*t, _channel);
    v[_axis] = value;
    WriteVector(*t, _channel, v);
  }
  Ref<Transform> _target;
  TransformChannel _channel;
  int _axis;
};

// Distance and Increment are inherited and use the straight line from start to end, so the height
// of the hops doesn't count towards speed-based timing.
class JumpDriver final : public VectorDriver {
 public:
  JumpDriver(Transform* target, bool local, const Vector3& end, float power, int jumps)
      : VectorDriver(target, local ? TransformChannel::LocalPosition : TransformChannel::Position, end),
        _power(power),
        _jumps(std::max(1, jumps)) {}

  void Apply(float t) override {
    // The straight part follows the unclamped progress, so an overshooting ease still passes the
    // end; only the hop height below uses the clamped one.
    Vector3 v = Lerp(_start, _end, t);
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    if (clamped < 1.0f) {
      const float hops = clamped * static_cast<float>(_jumps);
      const float phase = hops - std::floor(hops);
      // The fraction of the current hop goes through a parabola that is 0 at both ends and 1 in
      // the middle. With 2 jumps, t = 0.25 gives phase 0.5 and the full power, while t = 0.5 gives
      // phase 0, a landing on the line.
      v.y += _power * 4.0f * phase * (1.0f - phase);
    }
    Write(v);
  }

 private:
  float _power;
  int _jumps;
};

// Holds its ends in one of three forms: a start quaternion plus the given angles when relative,
// two Euler vectors for Beyond360, or two quaternions otherwise. Startup, Apply, Distance,
// Increment and From must branch in the same order, as only the fields of the chosen form are
// filled.
class RotationDriver final : public TweenDriver {
 public:
  RotationDriver(Transform* target, bool local, const Vector3& euler, RotateMode mode)
      : _target(target), _local(local), _given(euler), _mode(mode) {}

  void Startup(bool relative) override {
    if (_fixed) return;
    _relative = relative;
    const Quaternion current = Read();
    _startQ = current;
    // No end is stored for a relative turn, because Apply builds it from the given angles each
    // time.
    if (relative) return;
    if (_mode == RotateMode::Beyond360) {
      _startE = current.eulerAngles();
      _endE = _given;
    } else {
      _endQ = Quaternion::Euler(_given);
    }
  }
  void Apply(float t) override {
    if (_relative) {
      // The angles are scaled before they become a quaternion, so full turns survive: 720 degrees
      // at t = 0.5 is a turn of 360, where a slerp between two orientations would see no
      // difference. Multiplying on the right turns about the object's own axes.
      Write(_startQ * Quaternion::Euler(_given * (_reverse ? 1.0f - t : t)));
    } else if (_mode == RotateMode::Beyond360) {
      Write(Quaternion::Euler(Lerp(_startE, _endE, t)));
    } else {
      Write(Quaternion::SlerpUnclamped(_startQ, _endQ, t));
    }
  }
  // All three results are in degrees, but the first two are the length of an Euler vector: 30 on x
  // and 40 on y count as 50.
  float Distance() const override {
    if (_relative) return _given.magnitude();
    if (_mode == RotateMode::Beyond360) return (_endE - _startE).magnitude();
    return Quaternion::Angle(_startQ, _endQ);
  }
  void Increment() override {
    if (_relative) {
      _startQ = _startQ * Quaternion::Euler(_reverse ? -_given : _given);
    } else if (_mode == RotateMode::Beyond360) {
      const Vector3 change = _endE - _startE;
      _startE = _endE;
      _endE = _endE + change;
    } else {
      // The step is the turn from start to end seen from the start's own frame. Applying it again
      // on the right repeats the same turn, so 0 to 90 about one axis becomes 90 to 180.
      const Quaternion step = Quaternion::Inverse(_startQ) * _endQ;
      _startQ = _endQ;
      _endQ = _endQ * step;
    }
  }
  // Rejects a wrong type before changing any field. The current rotation must be read before the
  // final Apply, which overwrites it on the transform.
  bool From(const FromValue& value, bool relative) override {
    const bool swap = std::holds_alternative<std::monostate>(value);
    const Vector3* from = std::get_if<Vector3>(&value);
    if (!swap && !from) return false;
    const Quaternion current = Read();
    _relative = relative;
    if (relative) {
      // From() runs current * Euler(given * (1 - t)): from the offset back to where it is now.
      _reverse = swap;
      _startQ = swap ? current : Quaternion::Euler(*from);
    } else if (_mode == RotateMode::Beyond360) {
      _startE = swap ? _given : *from;
      _endE = swap ? current.eulerAngles() : _given;
    } else {
      _startQ = Quaternion::Euler(swap ? _given : *from);
      _endQ = swap ? current : Quaternion::Euler(_given);
    }
    _fixed = true;
    // Apply(0) writes the start in whichever form was filled. For a reversed relative turn that is
    // the current rotation with the whole offset added, not _startQ itself.
    Apply(0.0f);
    return true;
  }

 private:
  Quaternion Read() const {
    const Transform* t = _target.Get();
    if (!t) return Quaternion::identity;
    return _local ? t->localRotation() : t->rotation();
  }
  void Write(const Quaternion& q) {
    Transform* t = _target.Get();
    if (!t) return;
    if (_local)
      t->SetLocalRotation(q);
    else
      t->SetRotation(q);
  }

  Ref<Transform> _target;
  bool _local;
  Vector3 _given;
  RotateMode _mode;
  bool _relative = false;
  bool _reverse = false;
  bool _fixed = false;
  Quaternion _startQ, _endQ;
  Vector3 _startE, _endE;
};

// Punches and shakes: an offset from the start value that is zero at both ends.
class OffsetDriver : public TweenDriver {
 public:
  OffsetDriver(Transform* target, TransformChannel channel) : _target(target), _channel(channel) {}

  void Startup(bool) override {
    const Transform* t = _target.Get();
    if (!t) return;
    if (_channel == TransformChannel::LocalRotation)
      _startQ = t->localRotation();
    else
      _start = ReadVector(*t, _channel);
  }
  void Apply(float t) override {
    Transform* target = _target.Get();
    if (!target) return;
    // Progress is clamped because the offsets are defined on 0..1 only; an ease that overshoots
    // therefore rests at the start value instead of leaving the curve.
    const Vector3 offset = Offset(std::clamp(t, 0.0f, 1.0f));
    if (_channel == TransformChannel::LocalRotation)
      target->SetLocalRotation(_startQ * Quaternion::Euler(offset));
    else
      WriteVector(*target, _channel, _start + offset);
  }

 protected:
  virtual Vector3 Offset(float t) const = 0;

 private:
  Ref<Transform> _target;
  TransformChannel _channel;
  Vector3 _start;
  Quaternion _startQ;
};

class PunchDriver final : public OffsetDriver {
 public:
  PunchDriver(Transform* target, TransformChannel channel, const Vector3& punch, int vibrato, float elasticity)
      : OffsetDriver(target, channel),
        _punch(punch),
        _swings(std::max(1, vibrato)),
        _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

 private:
  Vector3 Offset(float t) const override {
    // Each swing is half a sine period. With 10 swings the first peak is at t = 0.05, where the
    // fade leaves 0.95 of the punch; the next, at t = 0.15, points the other way with 0.85 times
    // the elasticity. An elasticity of 0 removes the backward swings entirely.
    float wave = std::sin(Mathf::PI * static_cast<float>(_swings) * t);
    if (wave < 0) wave *= _elasticity;
    return _punch * (wave * (1.0f - t));
  }
  Vector3 _punch;
  int _swings;
  float _elasticity;
};

// The whole path is drawn in the constructor and never changed, so replayed cycles shake
// identically. The number and order of Random calls depend on the vibrato, and reordering them
// changes what later users of the same generator get.
class ShakeDriver final : public OffsetDriver {
 public:
  ShakeDriver(Transform* target, TransformChannel channel, const Vector3& strength, int vibrato, float randomness,
              bool fadeOut, ShakeRandomnessMode mode)
      : OffsetDriver(target, channel), _smooth(mode == ShakeRandomnessMode::Harmonic) {
    const int swings = std::max(1, vibrato);
    const float turn = _smooth ? randomness * 0.25f : randomness;
    _points.reserve(static_cast<size_t>(swings) + 2);
    _points.push_back(Vector3::zero);
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < swings; ++i) {
      if (i > 0) {
        // A cross product with a random vector gives an axis at right angles to the direction, so
        // the turn tilts away from the exact opposite by the full angle. If the result degenerates
        // to zero, the plain opposite is used.
        const Vector3 axis = Vector3::Cross(direction, Random::onUnitSphere());
        const float angle = Random::Range(-turn, turn);
        const Vector3 turned = (Quaternion::AngleAxis(angle, axis) * -direction).normalized();
        direction = turned == Vector3::zero ? -direction : turned;
      }
      // With 4 swings and fadeOut the amplitudes are 1, 0.75, 0.5 and 0.25; the return to zero is
      // the extra point added after the loop.
      const float amplitude = fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
      _points.push_back(Vector3::Scale(strength, direction) * amplitude);
    }
    _points.push_back(Vector3::zero);
  }

 private:
  Vector3 Offset(float t) const override {
    const int segments = static_cast<int>(_points.size()) - 1;
    const float s = t * static_cast<float>(segments);
    // Four swings make 6 points and 5 segments, so t = 0.5 lies halfway along segment 2. At t = 1
    // the index would be 5, past the last segment; the limit keeps it at 4 with f = 1, which lands
    // on the closing zero.
    const int k = std::min(static_cast<int>(s), segments - 1);
    float f = s - static_cast<float>(k);
    // Eases each segment in and out while keeping its ends: f = 0.25 becomes about 0.15, and 0.5
    // stays 0.5.
    if (_smooth) f = (1.0f - std::cos(Mathf::PI * f)) * 0.5f;
    return Lerp(_points[static_cast<size_t>(k)], _points[static_cast<size_t>(k) + 1], f);
  }
  bool _smooth;
  std::vector<Vector3> _points;
};

}  // namespace

template <class T>
std::unique_ptr<TweenDriver> MakeFunctionDriver(std::function<T()> getter, std::function<void(T)> setter, T end) {
  return std::make_unique<FunctionDriver<T>>(std::move(getter), std::move(setter), end);
}
// The template body is visible only in this unit, so other code can link only against the types
// instantiated here. A new value type needs its own line.
template std::unique_ptr<TweenDriver> MakeFunctionDriver<float>(std::function<float()>, std::function<void(float)>,
                                                                float);
template std::unique_ptr<TweenDriver> MakeFunctionDriver<Vector2>(std::function<Vector2()>,
                                                                  std::function<void(Vector2)>, Vector2);
template std::unique_ptr<TweenDriver> MakeFunctionDriver<Vector3>(std::function<Vector3()>,
                                                                  std::function<void(Vector3)>, Vector3);
template std::unique_ptr<TweenDriver> MakeFunctionDriver<Color>(std::function<Color()>, std::function<void(Color)>,
                                                                Color);

std::unique_ptr<TweenDriver> MakeVectorDriver(Transform* target, TransformChannel channel, const Vector3& end) {
  return std::make_unique<VectorDriver>(target, channel, end);
}
// The axis is an index into the vector: 0 for x, 1 for y, 2 for z.
std::unique_ptr<TweenDriver> MakeAxisDriver(Transform* target, TransformChannel channel, int axis, float end) {
  return std::make_unique<AxisDriver>(target, channel, axis, end);
}
std::unique_ptr<TweenDriver> MakeRotationDriver(Transform* target, bool local, const Vector3& euler, RotateMode mode) {
  return std::make_unique<RotationDriver>(target, local, euler, mode);
}
std::unique_ptr<TweenDriver> MakeJumpDriver(Transform* target, bool local, const Vector3& end, float power, int jumps) {
  return std::make_unique<JumpDriver>(target, local, end, power, jumps);
}
std::unique_ptr<TweenDriver> MakePunchDriver(Transform* target, TransformChannel channel, const Vector3& punch,
                                             int vibrato, float elasticity) {
  return std::make_unique<PunchDriver>(target, channel, punch, vibrato, elasticity);
}
// The random offsets are drawn during this call, not at Startup, so the order in which shakes are
// made decides which numbers each one gets.
std::unique_ptr<TweenDriver> MakeShakeDriver(Transform* target, TransformChannel channel, const Vector3& strength,
                                             int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
  return std::make_unique<ShakeDriver>(target, channel, strength, vibrato, randomness, fadeOut, mode);
}

}  // namespace engine::detail
