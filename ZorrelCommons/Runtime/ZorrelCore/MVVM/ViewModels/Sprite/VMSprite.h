#pragma once
// Bindings that write into the sprite renderer on their own object: its colour (VMSpriteColor, or
// gradient at a float for VMSpriteRendererColorGradient) and its sprite (VMSpriteRendererContent,
// or onTrue / onFalse by a flag for VMSpriteRendererToggle).
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Sprite {

class VMSpriteColor : public VMWrite<engine::SpriteRenderer, engine::Color, &engine::SpriteRenderer::SetColor> {};
class VMSpriteRendererColorGradient : public VMGradient<engine::SpriteRenderer, &engine::SpriteRenderer::SetColor> {};
class VMSpriteRendererContent
    : public VMWrite<engine::SpriteRenderer, engine::Ref<engine::Sprite>, &engine::SpriteRenderer::SetSprite> {};
class VMSpriteRendererToggle
    : public VMToggle<engine::SpriteRenderer, engine::Ref<engine::Sprite>, &engine::SpriteRenderer::SetSprite> {};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Sprite
