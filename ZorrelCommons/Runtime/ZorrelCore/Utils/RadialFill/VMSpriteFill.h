#pragma once
// VMSpriteFill (float): a radial fill drawn by the sprite renderer's shader. Writes 360 x clamp01(v)
// degrees, v the value (1 - value with invert), into the float "_Arc1" of the renderer's own
// material copy, so other renderers of that material are left alone.
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Renderer.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils::RadialFill {

class VMSpriteFill : public MVVM::AViewModelData<float> {
 public:
  static constexpr const char* ArcProperty = "_Arc1";

  bool invert = false;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("invert", invert);
  }

 protected:
  void OnValue(float value) override;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils::RadialFill
