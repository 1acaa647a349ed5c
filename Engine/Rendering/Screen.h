#pragma once
// The screen and the displays, as data: headless there is no window, so the size, safe area and
// DPI are whatever the runner or a test sets. A new world has a 1080 x 1920 portrait phone screen
// at 420 DPI, full screen, the safe area covering all of it, one display whose native size is the
// screen's.
//
// Display::main() is display 0: its rendering size is the screen size, its native (system) size the
// native resolution. Further displays (SetDisplayCount) render and report the native size.
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Math/Rect.h"

namespace engine {

struct Display {
  int renderingWidth = 0;
  int renderingHeight = 0;
  int systemWidth = 0;
  int systemHeight = 0;

  static Display main();
  static std::vector<Display> displays();
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static bool fullScreen();
  // Pixels, origin at the bottom left.
  static Rect safeArea();

  // Sizes below 1 pixel are raised to 1. The safe area follows the new size unless one was set.
  static void SetResolution(int width, int height, bool fullScreen = true);
  static void SetDpi(float dpi);
  static void SetFullScreen(bool value);
  // Clipped to the screen.
  static void SetSafeArea(const Rect& area);
  static void ResetSafeArea();
  static void SetNativeResolution(int width, int height);
  // At least 1.
  static void SetDisplayCount(int count);
  static int displayCount();

  // The per-world state behind the facade.
  struct State : WorldService {
    explicit State(World&) {}
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    bool fullScreen = true;
    bool customSafeArea = false;
    Rect safeArea{0, 0, 1080, 1920};
    int nativeWidth = 1080;
    int nativeHeight = 1920;
    int displayCount = 1;
  };
};

}  // namespace engine
