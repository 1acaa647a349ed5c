/*
 * Pushes bound colours, gradient samples and sprites into the sprite renderer. Each handler
 * resolves it through a cached reference and does nothing when there is none.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Sprite/VMSprite.h"

#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Sprite {

void VMSpriteColor::OnValue(engine::Color value) {
  if (engine::SpriteRenderer* renderer = detail::Cached(_renderer, *this)) renderer->SetColor(value);
}

void VMSpriteRendererColorGradient::OnValue(float value) {
  if (engine::SpriteRenderer* renderer = detail::Cached(_renderer, *this)) renderer->SetColor(gradient.Evaluate(value));
}

void VMSpriteRendererContent::OnValue(engine::Ref<engine::Sprite> value) {
  // Only the renderer is checked: an empty sprite reference is passed on too.
  if (engine::SpriteRenderer* renderer = detail::Cached(_renderer, *this)) renderer->SetSprite(value.Get());
}

void VMSpriteRendererToggle::OnValue(bool value) {
  // The unchosen sprite is left alone, and the chosen one is not checked for being set.
  if (engine::SpriteRenderer* renderer = detail::Cached(_renderer, *this))
    renderer->SetSprite((value ? onTrue : onFalse).Get());
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Sprite
