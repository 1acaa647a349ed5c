#pragma once
// GameWindow: a desktop window that shows frames and turns the person's keys and mouse into the
// world's input. Keys go to the InputState by KeyCode (so the axes read arrows and WASD); the mouse
// becomes the pointer, in Screen pixels. Frames are our own software surfaces scaled into the
// window, so the window shows exactly what a snapshot holds.
#include <memory>
#include <string>

#include "Engine/Render/Fwd.h"
#include "Engine/Serialization/Result.h"

namespace engine {

class InputState;

class GameWindow {
 public:
  struct Events {
    bool closed = false;         // the window's close button (or the desktop asked it to quit)
    bool pauseToggled = false;   // Escape
  };

  // Without a display the error says so.
  static Result<std::unique_ptr<GameWindow>> Open(const std::string& title, int width, int height);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  Events Poll(InputState& input);
  void Present(const Surface& frame);

 private:
  GameWindow() = default;
  void* _window = nullptr;  // SDL_Window, opaque so SDL stays out of the header
};

}  // namespace engine
