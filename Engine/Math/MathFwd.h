#pragma once
// Forward declarations of the math types, for headers that only pass them around.

namespace engine {

struct Mathf;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector3Int;
struct Vector4;
struct Quaternion;
struct Matrix4x4;
struct Bounds;
struct Rect;
struct Ray;
struct Color;
struct Color32;
class ColorUtility;
struct Keyframe;
class AnimationCurve;
struct GradientColorKey;
struct GradientAlphaKey;
enum class GradientMode;
class Gradient;

}  // namespace engine
