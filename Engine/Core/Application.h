#pragma once
// Application-wide settings and events. The frame-rate, vsync and background-loading settings are
// kept and read back; headless they change nothing. RaisePause/RaiseFocus/RaiseQuit deliver the
// platform's events to the components of the current world; quitting also runs the quit flush (the
// preference store installs its Save there, so Core needs no knowledge of it).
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
  // Delivers OnApplicationQuit and runs the quit flush; the runner then ends its loop.
  static void RaiseQuit();
  // What RaiseQuit flushes last, with or without a world; one for the process (null: nothing).
  static void SetQuitFlush(void (*flush)());
  // Asks the runner to end after this frame (raises quit first).
  static void Quit();
  static bool quitRequested();
  static void ResetQuitRequest();

  static Event<>& quitting();
};

}  // namespace engine
