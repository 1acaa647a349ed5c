/*
 * Awake puts the canvas straight into its end state, and OnValue animates later changes with a
 * tween sequence kept in _sequence, so that the next value can end it. Both take the shown scale
 * from ComputedFactor. The sequence's last step writes the same end state that Awake would set for
 * that value.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Canvas/VMCanvasVisible.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/Screen.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Canvas {

namespace {
void Switch(engine::Behaviour* behaviour, bool value) {
  if (behaviour) behaviour->SetEnabled(value);
}
}  // namespace

engine::Canvas* VMCanvasVisible::CanvasComponent() { return detail::Cached(_canvas, *this); }

engine::CanvasGroup* VMCanvasVisible::Group() {
  if (engine::CanvasGroup* group = _group.Get()) return group;
  // Awake and OnValue use the group without a null test, so one is added here when the object has
  // none.
  engine::CanvasGroup* group = gameObject()->GetOrAddComponent<engine::CanvasGroup>();
  _group = group;
  return group;
}

engine::BaseRaycaster* VMCanvasVisible::Raycaster() { return detail::Cached(_raycaster, *this); }

float VMCanvasVisible::ComputedFactor() {
  engine::Canvas* canvas = CanvasComponent();
  if (!canvas || !canvas->isRootCanvas()) return -1;
  if (canvas->renderMode() == engine::RenderMode::WorldSpace) return 1;
  float w = static_cast<float>(engine::Screen::width());
  float h = static_cast<float>(engine::Screen::height());
  const int display = canvas->targetDisplay();
  // Display 0, or an index beyond the end of the list, keeps the Screen size read above.
  if (display > 0) {
    const std::vector<engine::Display> displays = engine::Display::displays();
    if (display < static_cast<int>(displays.size())) {
      w = static_cast<float>(displays[static_cast<size_t>(display)].renderingWidth);
      h = static_cast<float>(displays[static_cast<size_t>(display)].renderingHeight);
    }
  }
  // The smaller ratio wins, so the reference square fits on both axes: 1920 x 1080 gives min(2.67,
  // 1.5) = 1.5.
  return std::min(w / ReferenceSize, h / ReferenceSize);
}

void VMCanvasVisible::Awake() {
  ObservableData<bool>* data = Data();
  // With no observable bound, the components stay as they were.
  if (!data) return;
  const bool visible = data->Value();
  engine::Canvas* canvas = CanvasComponent();
  engine::CanvasGroup* group = Group();
  if (canvas) canvas->SetScaleFactor(visible ? ComputedFactor() : 0.0f);
  Switch(canvas, visible);
  Switch(group, visible);
  Switch(Raycaster(), visible);
  group->SetAlpha(visible ? 1.0f : 0.0f);
}

void VMCanvasVisible::OnValue(bool value) {
  engine::Canvas* canvas = CanvasComponent();
  engine::CanvasGroup* group = Group();
  Switch(canvas, true);
  Switch(group, true);
  Switch(Raycaster(), false);

  // The start values must be read before EndSequence: fast-forwarding the old sequence moves the
  // factor and alpha to its end, and the new animation would then start there instead of from the
  // current picture.
  const float startAlpha = group->alpha();
  const float startFactor = canvas ? canvas->scaleFactor() : 0.0f;
  const float endAlpha = value ? 1.0f : 0.0f;
  const float endFactor = value ? ComputedFactor() : 0.0f;

  detail::EndSequence(_sequence, true);
  // The callbacks run in later frames, when these components may be gone, so they hold Refs and
  // test each one before use.
  const engine::Ref<engine::Canvas> canvasRef(canvas);
  const engine::Ref<engine::CanvasGroup> groupRef(group);
  const engine::Ref<engine::BaseRaycaster> raycasterRef(Raycaster());
  _sequence = EZTween::EZ::Spawn();
  _sequence
      ->Tween(Duration,
              [canvasRef, groupRef, startAlpha, startFactor, endAlpha, endFactor](EZTween::EZData d) {
                if (canvasRef) canvasRef->SetScaleFactor(startFactor + d.BackOutIn() * (endFactor - startFactor));
                // Hiding from alpha 1, a progress of 0.25 gives 1 + 0.25 * (0 - 1) = 0.75.
                if (groupRef)
                  groupRef->SetAlpha(startAlpha + engine::Mathf::Clamp01(d.Linear) * (endAlpha - startAlpha));
              })
      .Call([canvasRef, groupRef, raycasterRef, endFactor, value](EZTween::EZData) {
        if (canvasRef) {
          canvasRef->SetScaleFactor(endFactor);
          canvasRef->SetEnabled(value);
        }
        if (groupRef) {
          groupRef->SetEnabled(value);
          groupRef->SetAlpha(value ? 1.0f : 0.0f);
        }
        if (raycasterRef) raycasterRef->SetEnabled(value);
      });
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Canvas
