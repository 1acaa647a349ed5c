/*
 * Keeps the application's settings and flags in one ApplicationState, which Read and Write fetch
 * as a service of the current world. The value getters go through Read, which falls back to
 * constant defaults when there is no world. RaisePause and RaiseFocus store the new state before
 * broadcasting it, and Quit goes through RaiseQuit, which ends with the flush hook. That hook is a
 * plain global, so it does not depend on a world.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/World.h"

namespace engine {
namespace {
struct ApplicationState : WorldService {
  ApplicationState() = default;
  explicit ApplicationState(World&) {}
  int targetFrameRate = -1;
  int vSyncCount = 0;
  ThreadPriority loadingPriority = ThreadPriority::BelowNormal;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  Event<> quitting;
};

const ApplicationState& Read() {
  static const ApplicationState defaults;
  World* w = World::CurrentOrNull();
  return w ? w->Service<ApplicationState>() : defaults;
}
ApplicationState& Write() { return World::Current().Service<ApplicationState>(); }

void (*quitFlush)() = nullptr;
}  // namespace

int Application::targetFrameRate() { return Read().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Write().targetFrameRate = fps; }
int Application::vSyncCount() { return Read().vSyncCount; }
void Application::SetVSyncCount(int count) { Write().vSyncCount = count; }
ThreadPriority Application::backgroundLoadingPriority() { return Read().loadingPriority; }
void Application::SetBackgroundLoadingPriority(ThreadPriority p) { Write().loadingPriority = p; }
bool Application::isFocused() { return Read().focused; }
bool Application::isPaused() { return Read().paused; }
bool Application::quitRequested() { return Read().quitRequested; }
void Application::ResetQuitRequest() {
  if (World::CurrentOrNull()) Write().quitRequested = false;
}
// Goes through Write because subscribing changes the event, so the listeners belong to the current
// world.
Event<>& Application::quitting() { return Write().quitting; }

// Without a world there is nobody to tell.
void Application::RaisePause(bool paused) {
  if (!World::CurrentOrNull()) return;
  Write().paused = paused;
  World::Current().BroadcastPause(paused);
}

void Application::RaiseFocus(bool focused) {
  if (!World::CurrentOrNull()) return;
  Write().focused = focused;
  World::Current().BroadcastFocus(focused);
}

void Application::RaiseQuit() {
  // Components hear first, then the quitting listeners; the flush comes last so that it can save
  // what either of them changed.
  if (World::CurrentOrNull()) {
    World::Current().BroadcastQuit();
    quitting().Invoke();
  }
  if (quitFlush) quitFlush();
}

void Application::SetQuitFlush(void (*flush)()) { quitFlush = flush; }

void Application::Quit() {
  if (!World::CurrentOrNull()) {
    RaiseQuit();
    return;
  }
  // The flag is set before raising, so a handler that calls Quit again returns here instead of
  // recursing.
  if (Write().quitRequested) return;
  Write().quitRequested = true;
  RaiseQuit();
}

}  // namespace engine
