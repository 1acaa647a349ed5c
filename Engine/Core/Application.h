#pragma once
// Application-wide settings and events. The frame-rate, vsync and background-loading settings are
// kept and read back; headless they change nothing. RaisePause/RaiseFocus/RaiseQuit deliver the
// platform's events to every component of the current world; quitting also flushes the preference store.
#include "Engine/Core/Event.h"

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Application {
 public:
  static int targetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  static int vSyncCount() { return _vSyncCount; }
  static void SetVSyncCount(int count) { _vSyncCount = count; }
  static ThreadPriority backgroundLoadingPriority() { return _loadingPriority; }
  static void SetBackgroundLoadingPriority(ThreadPriority p) { _loadingPriority = p; }
  static bool isPlaying() { return true; }
  static bool isFocused() { return _focused; }
  static bool isPaused() { return _paused; }

  static void RaisePause(bool paused);
  static void RaiseFocus(bool focused);
  // Delivers OnApplicationQuit and flushes the store; the runner then ends its loop.
  static void RaiseQuit();
  // Asks the runner to end after this frame (raises quit first).
  static void Quit();
  static bool quitRequested() { return _quitRequested; }
  static void ResetQuitRequest() { _quitRequested = false; }

  static Event<>& quitting() {
    static Event<> e;
    return e;
  }

 private:
  static inline int _targetFrameRate = -1;
  static inline int _vSyncCount = 0;
  static inline ThreadPriority _loadingPriority = ThreadPriority::BelowNormal;
  static inline bool _focused = true;
  static inline bool _paused = false;
  static inline bool _quitRequested = false;
};

}  // namespace engine
