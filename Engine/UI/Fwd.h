/*
 * Lets headers hold pointers and references to the canvas UI types without including their
 * definitions; creating one or calling its members still needs the type's own header.
 */
#pragma once
// Forward declarations of the canvas UI types.
namespace engine {
class RectTransform;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class CanvasRenderer;
class Graphic;
class Image;
class RawImage;
class TextLabel;
class TextSpriteSheet;
class Selectable;
class Button;
class Slider;
class Toggle;
class ScrollRect;
class RectMask2D;
class Mask;
class LayoutGroup;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
class GridLayoutGroup;
class LayoutElement;
class BaseRaycaster;
class GraphicRaycaster;
class EventSystem;
class PointerEventData;
struct RaycastResult;
class UiDriver;
}  // namespace engine
