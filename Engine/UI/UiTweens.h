#pragma once
// Tween shortcuts for canvas targets. Each is a generic tween whose target is the component, so
// Tween::Kill(component) stops it and it dies silently with the component. The end alpha and fill
// amount are taken as given (a fill amount is clamped by the image).
#include "Engine/Math/Color.h"
#include "Engine/Tween/Tween.h"

namespace engine {

class CanvasGroup;
class Image;
class TextLabel;

Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
Tween DOFade(Image* image, float endAlpha, float duration);
Tween DOFade(TextLabel* label, float endAlpha, float duration);
Tween DOFillAmount(Image* image, float endAmount, float duration);
Tween DOColor(Image* image, const Color& endColor, float duration);
Tween DOColor(TextLabel* label, const Color& endColor, float duration);

}  // namespace engine
