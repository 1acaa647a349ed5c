/*
 * Fills the given registry with one Component entry per binding class, pairing the C++ type with a
 * string that repeats the class name without its namespace. The strings therefore share one flat
 * set of names even though the classes are spread over several namespaces. The calls use no
 * results from one another and share only the registry.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ViewModelTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Animation/VMAnimator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Canvas/VMCanvasVisible.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/CanvasSlider/VMBindSlider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Image/VMImage.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Label/VMLabel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Mesh/VMMesh.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Particles/VMParticles.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Sprite/VMSprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Tweens/VMTweens.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/VMActive.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/VMComponentToggles.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/RadialFill/VMSpriteFill.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

// A binding class added to one of the included headers gets no entry from this function until it
// has a line here. The string is written by hand, so renaming a class leaves the old name in
// force, while editing the string cuts off scene and template files that still use the old one.
void RegisterViewModelTypes(engine::TypeRegistry& registry) {
  registry.Component<VMActive>("VMActive");
  // The value type is fixed by the base class, AViewModelData<float> here and AViewModelData<int>
  // below, so the float and int comparisons are two types and need two entries.
  registry.Component<VMActiveFloat>("VMActiveFloat");
  registry.Component<VMActiveInt>("VMActiveInt");
  registry.Component<VMActiveScale>("VMActiveScale");
  // VMCameraLayerMask, VMLayoutGroupEnabled and VMScrollRectEnabled have empty bodies over a
  // template base. Being classes rather than aliases, they are distinct types, each registered
  // under its own name.
  registry.Component<VMCameraLayerMask>("VMCameraLayerMask");
  registry.Component<VMLayoutElementExclude>("VMLayoutElementExclude");
  registry.Component<VMLayoutGroupEnabled>("VMLayoutGroupEnabled");
  registry.Component<VMScrollRectEnabled>("VMScrollRectEnabled");
  registry.Component<VMToggleRotator>("VMToggleRotator");
  // From here on the classes sit in nested namespaces, but the string leaves that part out:
  // Canvas::VMCanvasVisible is named "VMCanvasVisible" in a file.
  registry.Component<Canvas::VMCanvasVisible>("VMCanvasVisible");

  registry.Component<Tweens::VMTweenBounce>("VMTweenBounce");
  registry.Component<Tweens::VMTweenBounceScaleRotate>("VMTweenBounceScaleRotate");
  registry.Component<Tweens::VMTweenDrop>("VMTweenDrop");
  registry.Component<Tweens::VMTweenScale>("VMTweenScale");
  registry.Component<Tweens::VMTweenTranslate>("VMTweenTranslate");
  registry.Component<Tweens::VMTweenTRS>("VMTweenTRS");
  registry.Component<Tweens::VMTweenToggleAngle>("VMTweenToggleAngle");
  registry.Component<Tweens::VMTweenToggleScale>("VMTweenToggleScale");

  // The one-shot bindings have separate bool, int and plain entries, so a file picks the variant
  // by name.
  registry.Component<Particles::VMParticleActive>("VMParticleActive");
  registry.Component<Particles::VMParticleActiveFloat>("VMParticleActiveFloat");
  registry.Component<Particles::VMParticleActiveInt>("VMParticleActiveInt");
  registry.Component<Particles::VMParticleBoolOneShot>("VMParticleBoolOneShot");
  registry.Component<Particles::VMParticleIntOneShot>("VMParticleIntOneShot");
  registry.Component<Particles::VMParticleOneShot>("VMParticleOneShot");
  registry.Component<Particles::VMParticleColor>("VMParticleColor");
  registry.Component<Particles::VMParticleGradient>("VMParticleGradient");

  // VMSpriteFill is declared under Utils/RadialFill, not with the other sprite bindings; its
  // registered name doesn't show that.
  registry.Component<Utils::RadialFill::VMSpriteFill>("VMSpriteFill");
  // Two prefixes are in use here, VMSprite and VMSpriteRenderer, and the strings keep the
  // difference.
  registry.Component<Sprite::VMSpriteColor>("VMSpriteColor");
  registry.Component<Sprite::VMSpriteRendererColorGradient>("VMSpriteRendererColorGradient");
  registry.Component<Sprite::VMSpriteRendererContent>("VMSpriteRendererContent");
  registry.Component<Sprite::VMSpriteRendererToggle>("VMSpriteRendererToggle");

  registry.Component<Image::VMImageClick>("VMImageClick");
  registry.Component<Image::VMImageClickBool>("VMImageClickBool");
  registry.Component<Image::VMImageColor>("VMImageColor");
  registry.Component<Image::VMImageColorGradient>("VMImageColorGradient");
  registry.Component<Image::VMImageContent>("VMImageContent");
  registry.Component<Image::VMImageFill>("VMImageFill");
  registry.Component<Image::VMImageToggle>("VMImageToggle");

  // Plain and skinned meshes have separate classes and names, such as VMMeshColor and
  // VMSkinnedMeshColor.
  registry.Component<Mesh::VMBlendShape>("VMBlendShape");
  registry.Component<Mesh::VMMesh>("VMMesh");
  registry.Component<Mesh::VMMeshColor>("VMMeshColor");
  registry.Component<Mesh::VMMeshMaterial>("VMMeshMaterial");
  registry.Component<Mesh::VMSkinnedMesh>("VMSkinnedMesh");
  registry.Component<Mesh::VMSkinnedMeshColor>("VMSkinnedMeshColor");
  registry.Component<Mesh::VMSkinnedMeshMaterial>("VMSkinnedMeshMaterial");
  registry.Component<Mesh::VMSkinnedMeshMaterialToggle>("VMSkinnedMeshMaterialToggle");

  registry.Component<Label::VMLabel>("VMLabel");
  registry.Component<Label::VMLabelColor>("VMLabelColor");
  registry.Component<CanvasSlider::VMBindSlider>("VMBindSlider");

  // The integer binding is spelled "Integer" here, unlike the "Int" in VMActiveInt and
  // VMParticleActiveInt.
  registry.Component<Animation::VMAnimatorBindBool>("VMAnimatorBindBool");
  registry.Component<Animation::VMAnimatorBindFloat>("VMAnimatorBindFloat");
  registry.Component<Animation::VMAnimatorBindInteger>("VMAnimatorBindInteger");
  registry.Component<Animation::VMAnimatorBindTrigger>("VMAnimatorBindTrigger");
  registry.Component<Animation::VMAnimatorIKGoal>("VMAnimatorIKGoal");
  registry.Component<Animation::VMAnimatorIKLook>("VMAnimatorIKLook");
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
