#pragma once
// Bindings of the interface image on their own object: colour (VMImageColor, or gradient at a float
// for VMImageColorGradient), sprite (VMImageContent, or onTrue / onFalse by a flag for
// VMImageToggle) and fill amount (VMImageFill; the image clamps it).
//
// The two click bindings feed pointer input back into the model instead: while the pointer is down
// on the element its canvas renderer is tinted to half grey, and a click raises the bound channel
// (VMImageClick) or writes targetState into the bound flag (VMImageClickBool; nobody hears a write
// of the value it already has). Neither reacts to the model's values.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/Image.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Image {

class VMImageColor : public VMWrite<engine::Image, engine::Color, &engine::Image::SetColor> {};
class VMImageColorGradient : public VMGradient<engine::Image, &engine::Image::SetColor> {};
class VMImageContent : public VMWrite<engine::Image, engine::Ref<engine::Sprite>, &engine::Image::SetSprite> {};
class VMImageFill : public VMWrite<engine::Image, float, &engine::Image::SetFillAmount> {};
class VMImageToggle : public VMToggle<engine::Image, engine::Ref<engine::Sprite>, &engine::Image::SetSprite> {};

namespace detail {
// The press tint both click bindings share.
class PressTint {
 public:
  static constexpr engine::Color Pressed{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color Released{1, 1, 1, 1};
  void Press(const engine::Component& owner) { Tint(owner, Pressed); }
  void Release(const engine::Component& owner) { Tint(owner, Released); }

 private:
  void Tint(const engine::Component& owner, const engine::Color& color);
  engine::Ref<engine::CanvasRenderer> _renderer;
};
}  // namespace detail

class VMImageClick : public AViewModelChannel<>,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;
  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  detail::PressTint _renderer;
};

class VMImageClickBool : public AViewModelData<bool>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
 public:
  bool targetState = false;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("targetState", targetState);
  }

  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;
  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  detail::PressTint _renderer;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Image
