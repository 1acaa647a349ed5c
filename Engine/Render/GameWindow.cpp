/*
 * Wraps one SDL window. Open starts the video subsystem and creates the window, Poll drains SDL's
 * event queue into the InputState and hands close requests and Escape back to the caller, and
 * Present copies a finished frame into the window. The window can be resized at any time, so Poll
 * and Present each ask SDL for the current size instead of keeping one.
 */
#include "Engine/Render/GameWindow.h"

#include <SDL.h>

#include <optional>

#include "Engine/Input/Input.h"
#include "Engine/Render/Surface.h"
#include "Engine/Rendering/Screen.h"

namespace engine {
namespace {
std::optional<KeyCode> ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(key);  // both use lower-case ASCII
  // Digits are mapped by their distance from zero: SDLK_3 - SDLK_0 is 3, which gives Alpha0 + 3.
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    // Poll drops keys that end up here, on press as well as on release.
    default: return std::nullopt;
  }
}

SDL_Window* Native(void* window) { return static_cast<SDL_Window*>(window); }
}  // namespace

Result<std::unique_ptr<GameWindow>> GameWindow::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{std::string("can't open a window (no display?): ") + SDL_GetError()};
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
  if (!window) {
    // The text is copied before SDL_QuitSubSystem, because later SDL calls may overwrite the error
    // buffer.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Failure{"can't open a window: " + why};
  }
  // The constructor is private, so std::make_unique can't reach it.
  std::unique_ptr<GameWindow> out(new GameWindow());
  out->_window = window;
  return out;
}

GameWindow::~GameWindow() {
  if (_window) SDL_DestroyWindow(Native(_window));
  // The video subsystem stays up until the process ends: shutting it down unloads the X11 libraries
  // SDL loaded, after which leak reports about their allocations name no module to suppress by.
}

GameWindow::Events GameWindow::Poll(InputState& input) {
  Events events;
  int w = 1, h = 1;
  SDL_GetWindowSize(Native(_window), &w, &h);
  // Scales window coordinates to Screen pixels and flips y, as SDL counts down from the top. In an
  // 800x600 window with a 1600x1200 Screen, (200, 150) becomes (400, 900).
  auto toScreen = [&](int x, int y) {
    return Vector2{static_cast<float>(x) * static_cast<float>(Screen::width()) / static_cast<float>(w),
                   static_cast<float>(h - y) * static_cast<float>(Screen::height()) / static_cast<float>(h)};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: events.closed = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.closed = true;
        break;
      case SDL_KEYDOWN:
        // A held key sends repeated key-down events; only the first may count as a press.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE) {
          events.pauseToggled = true;
          break;
        }
        if (auto key = ToKeyCode(e.key.keysym.sym)) input.PressKey(*key);
        break;
      case SDL_KEYUP:
        if (auto key = ToKeyCode(e.key.keysym.sym)) input.ReleaseKey(*key);
        break;
      case SDL_MOUSEMOTION: input.SetMousePosition(toScreen(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // The pointer moves first, so that the press or release is recorded with the position it
        // happened at.
        input.SetMousePosition(toScreen(e.button.x, e.button.y));
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        if (e.type == SDL_MOUSEBUTTONDOWN) input.PressMouseButton(button);
        else input.ReleaseMouseButton(button);
        break;
      }
      default: break;
    }
  }
  return events;
}

void GameWindow::Present(const Surface& frame) {
  // Fetched for each frame, because SDL invalidates the window surface when the window is resized.
  SDL_Surface* target = SDL_GetWindowSurface(Native(_window));
  if (!target) return;
  // The frame's pixels are borrowed for the blit, never written.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels().data()), frame.width(), frame.height(), 32,
                                                           frame.width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_Rect whole{0, 0, target->w, target->h};
  if (source->w == target->w && source->h == target->h) SDL_BlitSurface(source, nullptr, target, nullptr);
  else SDL_BlitScaled(source, nullptr, target, &whole);
  // Frees only the SDL wrapper; the pixels still belong to the frame.
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(Native(_window));
}

}  // namespace engine
