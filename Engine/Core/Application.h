#pragma once
// Application-wide settings and events. The frame-rate, vsync and background-loading settings are
// kept and read back; headless they change nothing. RaisePause/RaiseFocus/RaiseQuit deliver the
// platform's events to the components of the current world; quitting also flushes the preference store.
#include "Engine/Core/Event.h"

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Application {
 public:
  // Settings and state belong to the current world (a fresh world starts from the defaults); read
  // without a world they give the defaults.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static ThreadPriority backgroundLoadingPriority();
  static void SetBackgroundLoadingPriority(ThreadPriority p);
  static bool isPlaying() { return true; }
  static bool isFocused();
  static bool isPaused();

  // Delivered to every awoken component of the active objects, pre-order, scene by scene.
  static void RaisePause(bool paused);
  static void RaiseFocus(bool focused);
  // Delivers OnApplicationQuit and flushes the store; the runner then ends its loop.
  static void RaiseQuit();
  // Asks the runner to end after this frame (raises quit first).
  static void Quit();
  static bool quitRequested();
  static void ResetQuitRequest();

  static Event<>& quitting();
};

}  // namespace engine
