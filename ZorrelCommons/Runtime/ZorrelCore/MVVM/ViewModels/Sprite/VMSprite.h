#pragma once
// Bindings that write into the sprite renderer on their own object: its colour (VMSpriteColor, or
// gradient at a float for VMSpriteRendererColorGradient) and its sprite (VMSpriteRendererContent,
// or onTrue / onFalse by a flag for VMSpriteRendererToggle).
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Sprite {

class VMSpriteColor : public AViewModelData<engine::Color> {
 protected:
  void OnValue(engine::Color value) override;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
};

class VMSpriteRendererColorGradient : public AViewModelData<float> {
 public:
  engine::Gradient gradient;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("gradient", gradient);
  }

 protected:
  void OnValue(float value) override;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
};

class VMSpriteRendererContent : public AViewModelData<engine::Ref<engine::Sprite>> {
 protected:
  void OnValue(engine::Ref<engine::Sprite> value) override;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
};

class VMSpriteRendererToggle : public AViewModelData<bool> {
 public:
  engine::Ref<engine::Sprite> onTrue;
  engine::Ref<engine::Sprite> onFalse;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("onTrue", onTrue);
    v("onFalse", onFalse);
  }

 protected:
  void OnValue(bool value) override;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Sprite
