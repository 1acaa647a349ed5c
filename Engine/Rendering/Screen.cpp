/*
 * All screen facts live in one State per world, which the static functions read and write. Setters
 * hold sizes and the display count at 1 or more, and Clip holds the safe area within the screen.
 * customSafeArea records whether the area was set by hand, which decides if SetResolution trims it
 * or replaces it with the full screen. Display values are snapshots of this state, so later
 * changes do not reach them.
 */
#include "Engine/Rendering/Screen.h"

#include <algorithm>

namespace engine {

namespace {
Screen::State& S() { return World::Current().Service<Screen::State>(); }

// The low corner is clamped first and then bounds the high one, so the size cannot turn negative.
// On a 1080 wide screen, an area from x 1200 to 1300 becomes an empty strip with both edges at
// 1080.
Rect Clip(const Rect& area, int width, int height) {
  const float x0 = std::clamp(area.xMin(), 0.0f, static_cast<float>(width));
  const float y0 = std::clamp(area.yMin(), 0.0f, static_cast<float>(height));
  const float x1 = std::clamp(area.xMax(), x0, static_cast<float>(width));
  const float y1 = std::clamp(area.yMax(), y0, static_cast<float>(height));
  return Rect::MinMaxRect(x0, y0, x1, y1);
}
}  // namespace

Display Display::main() {
  const Screen::State& s = S();
  return {s.width, s.height, s.nativeWidth, s.nativeHeight};
}

std::vector<Display> Display::displays() {
  const Screen::State& s = S();
  std::vector<Display> out{main()};
  // Starts at 1 because main() already fills index 0.
  for (int i = 1; i < s.displayCount; ++i) out.push_back({s.nativeWidth, s.nativeHeight, s.nativeWidth, s.nativeHeight});
  return out;
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullScreen; }
Rect Screen::safeArea() { return S().safeArea; }
int Screen::displayCount() { return S().displayCount; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  State& s = S();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  s.fullScreen = fullScreen;
  // Relies on the size stored just above. A custom area is clipped from its current value, so a
  // part cut by a smaller screen stays cut when the screen grows again.
  s.safeArea = s.customSafeArea ? Clip(s.safeArea, s.width, s.height)
                                : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetFullScreen(bool value) { S().fullScreen = value; }

void Screen::SetSafeArea(const Rect& area) {
  State& s = S();
  s.customSafeArea = true;
  s.safeArea = Clip(area, s.width, s.height);
}

void Screen::ResetSafeArea() {
  State& s = S();
  s.customSafeArea = false;
  s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetNativeResolution(int width, int height) {
  State& s = S();
  s.nativeWidth = std::max(1, width);
  s.nativeHeight = std::max(1, height);
}

void Screen::SetDisplayCount(int count) { S().displayCount = std::max(1, count); }

}  // namespace engine
