#include "Engine/Core/Application.h"

#include "Engine/Core/World.h"
#include "Engine/Prefs/PlayerPrefs.h"

namespace engine {

void Application::RaisePause(bool paused) {
  _paused = paused;
  if (World* w = World::CurrentOrNull()) w->BroadcastPause(paused);
}

void Application::RaiseFocus(bool focused) {
  _focused = focused;
  if (World* w = World::CurrentOrNull()) w->BroadcastFocus(focused);
}

void Application::RaiseQuit() {
  if (World* w = World::CurrentOrNull()) w->BroadcastQuit();
  quitting().Invoke();
  PlayerPrefs::Save();
}

void Application::Quit() {
  if (_quitRequested) return;
  _quitRequested = true;
  RaiseQuit();
}

}  // namespace engine
