/*
 * Fills the type registry for this module, pairing each C++ class with a string key, components
 * first and then assets. The keys are literals, independent of the class names: renaming a class
 * leaves content readable, while changing a literal cuts off content that uses the old one.
 */
#include "Engine/Rendering/RenderingTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/Audio.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/PlayableDirector.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Spline.h"
#include "Engine/Rendering/Sprite.h"

namespace engine {

void RegisterRenderingTypes(TypeRegistry& reg) {
  reg.Component<Camera>("Camera");
  reg.Component<MeshFilter>("MeshFilter");
  // The base Renderer gets no entry here; only its concrete subclasses do.
  reg.Component<MeshRenderer>("MeshRenderer");
  reg.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  reg.Component<SpriteRenderer>("SpriteRenderer");
  reg.Component<LineRenderer>("LineRenderer");
  reg.Component<ParticleSystem>("ParticleSystem");
  reg.Component<AudioSource>("AudioSource");
  reg.Component<Animator>("Animator");
  reg.Component<PlayableDirector>("PlayableDirector");
  reg.Component<SplineContainer>("SplineContainer");
  // Assets register through a different call from components, so a new type belongs in the group
  // that matches its base class.
  reg.Asset<Texture>("Texture");
  reg.Asset<Sprite>("Sprite");
  reg.Asset<Mesh>("Mesh");
  reg.Asset<Material>("Material");
  reg.Asset<AudioClip>("AudioClip");
  reg.Asset<RuntimeAnimatorController>("RuntimeAnimatorController");
  reg.Asset<TimelineAsset>("TimelineAsset");
}

}  // namespace engine
