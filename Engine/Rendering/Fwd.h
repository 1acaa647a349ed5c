#pragma once
// Forward declarations of the rendering-side types, so that headers stay light.
namespace engine {
struct Ray;
class Screen;
struct Display;
class Camera;
class RenderSettings;
class Shader;
class Texture;
class Sprite;
class Mesh;
class Material;
class Renderer;
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class AudioClip;
class AudioSource;
class RuntimeAnimatorController;
class Animator;
class IAnimatorIK;
class TimelineAsset;
class PlayableDirector;
class TransformAccessArray;
class JobHandle;
class JobSystem;
class Spline;
class SplineContainer;
}  // namespace engine
