/*
 * Converts the safe area from pixels to fractions of the screen and uses them as limits for the
 * anchors. Anchors are relative to the parent, so the result fits when the parent covers the whole
 * screen.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SafeArea.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/RectTransform.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

void SafeArea::Awake() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) {
    engine::Debug::LogWarning("SafeArea needs a RectTransform on its object", this);
    return;
  }
  const engine::Rect area = engine::Screen::safeArea();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const engine::Vector2 min = rect->anchorMin();
  const engine::Vector2 max = rect->anchorMax();
  // The max and min only ever move anchors inwards. On a 2000 wide screen with a safe area from
  // 100 to 1900, anchors 0 and 1 become 0.05 and 0.95, while 0.2 stays.
  rect->SetAnchors({std::max(min.x, area.x / width), std::max(min.y, area.y / height)},
                   {std::min(max.x, (area.x + area.width) / width), std::min(max.y, (area.y + area.height) / height)});
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
