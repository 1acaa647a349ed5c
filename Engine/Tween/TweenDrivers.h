/*
 * Declares one maker per kind of animated value. Each hands the caller a uniquely owned
 * TweenDriver, the form TweenManager::Create takes, and the manager then works it through Startup,
 * Apply, Increment and Distance without knowing what is being moved.
 */
#pragma once
// Builders of the value drivers behind the tween factories (internal to the Tween module).
#include <functional>
#include <memory>

#include "Engine/Tween/TweenCore.h"

namespace engine::detail {

enum class TransformChannel { Position, LocalPosition, LocalScale, LocalRotation };

// Declared without a body, so a new T links only if the template is instantiated for it where it
// is defined.
template <class T>
std::unique_ptr<TweenDriver> MakeFunctionDriver(std::function<T()> getter, std::function<void(T)> setter, T end);
std::unique_ptr<TweenDriver> MakeVectorDriver(Transform* target, TransformChannel channel, const Vector3& end);
std::unique_ptr<TweenDriver> MakeAxisDriver(Transform* target, TransformChannel channel, int axis, float end);
std::unique_ptr<TweenDriver> MakeRotationDriver(Transform* target, bool local, const Vector3& euler, RotateMode mode);
std::unique_ptr<TweenDriver> MakeJumpDriver(Transform* target, bool local, const Vector3& end, float power, int jumps);
std::unique_ptr<TweenDriver> MakePunchDriver(Transform* target, TransformChannel channel, const Vector3& punch,
                                             int vibrato, float elasticity);
std::unique_ptr<TweenDriver> MakeShakeDriver(Transform* target, TransformChannel channel, const Vector3& strength,
                                             int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode);

}  // namespace engine::detail
