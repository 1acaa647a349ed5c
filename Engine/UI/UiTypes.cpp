/*
 * Binds UI types to the strings by which content names them, in one pass over the given registry.
 * Those strings belong to the content format: a class can be renamed while its string stays, but
 * changing a string cuts off content that uses it.
 */
#include "Engine/UI/UiTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Raycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextLabel.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
  // Registered as a kind of transform with its own data type, not as a component.
  registry.AddTransformKind<RectTransform, RectTransformData>("rect");
  registry.Component<Canvas>("Canvas");
  registry.Component<CanvasScaler>("CanvasScaler");
  registry.Component<CanvasGroup>("CanvasGroup");
  registry.Component<CanvasRenderer>("CanvasRenderer");
  registry.Component<GraphicRaycaster>("GraphicRaycaster");
  registry.Component<Image>("Image");
  registry.Component<RawImage>("RawImage");
  registry.Component<TextLabel>("TextLabel");
  registry.Component<Button>("Button");
  registry.Component<Toggle>("Toggle");
  // Selectable has no entry here; its fields arrive through Slider::Fields, which calls the base
  // version first.
  registry.Component<Slider>("Slider");
  registry.Component<ScrollRect>("ScrollRect");
  registry.Component<RectMask2D>("RectMask2D");
  registry.Component<Mask>("Mask");
  registry.Component<LayoutElement>("LayoutElement");
  registry.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Component<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Component<GridLayoutGroup>("GridLayoutGroup");
  // An asset rather than a component, since labels refer to a sheet.
  registry.Asset<TextSpriteSheet>("TextSpriteSheet");
}

}  // namespace engine
