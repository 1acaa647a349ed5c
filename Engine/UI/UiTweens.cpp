/*
 * Builds tweens from a getter and a setter on a UI component. The public functions differ just in
 * that pair and in the value type, which follows from the end value: a float for fades and fill, a
 * Color for colours. Keyed adds the shared parts, the guarded access and the target.
 */
#include "Engine/UI/UiTweens.h"

#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace engine {
namespace {

// The tween holds its target by Ref and is killed before it writes to a destroyed one; the Ref in the
// closures keeps a stray call harmless all the same.
template <class T, class V, class Get, class Set>
Tween Keyed(T* target, V end, float duration, Get get, Set set) {
  // A null target yields a default Tween, and no closures are made.
  if (!target) return {};
  Ref<T> ref(target);
  Tween t = Tween::To<V>(
      [ref, get]() -> V {
        T* p = ref.Get();
        return p ? get(*p) : V{};
      },
      [ref, set](V v) {
        if (T* p = ref.Get()) set(*p, v);
      },
      end, duration);
  // Ties the tween to the component, which a kill by component relies on.
  t.SetTarget(target);
  return t;
}

Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

}  // namespace

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
  return Keyed(group, endAlpha, duration, [](CanvasGroup& g) { return g.alpha(); },
               [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

Tween DOFade(Image* image, float endAlpha, float duration) {
  // The colour is read anew at each write and just its alpha replaced, so a red, green or blue set
  // meanwhile survives the fade.
  return Keyed(image, endAlpha, duration, [](Image& i) { return i.color().a; },
               [](Image& i, float v) { i.SetColor(WithAlpha(i.color(), v)); });
}

Tween DOFade(TextLabel* label, float endAlpha, float duration) {
  return Keyed(label, endAlpha, duration, [](TextLabel& l) { return l.alpha(); },
               [](TextLabel& l, float v) { l.SetAlpha(v); });
}

Tween DOFillAmount(Image* image, float endAmount, float duration) {
  return Keyed(image, endAmount, duration, [](Image& i) { return i.fillAmount(); },
               [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween DOColor(Image* image, const Color& endColor, float duration) {
  // Writes the whole colour, alpha included, so it competes with a fade running on the same image.
  return Keyed(image, endColor, duration, [](Image& i) { return i.color(); },
               [](Image& i, Color v) { i.SetColor(v); });
}

Tween DOColor(TextLabel* label, const Color& endColor, float duration) {
  return Keyed(label, endColor, duration, [](TextLabel& l) { return l.color(); },
               [](TextLabel& l, Color v) { l.SetColor(v); });
}

}  // namespace engine
