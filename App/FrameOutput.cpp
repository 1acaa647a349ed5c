/*
 * Draws the world after its frames, into PNG files at their due game times and into a desktop
 * window paced to real time. Open must succeed before the first frame; it builds the font, the
 * drawer and the one surface that Draw fills, or nothing when neither output was asked for. Each
 * turn of the caller's loop then goes through BeforeFrame, which may refuse the tick, and
 * AfterFrame, which writes due snapshots before it feeds the keys in, redraws and sleeps.
 */
#include "FrameOutput.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "Engine/Core/Core.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/FrameDrawer.h"
#include "Engine/Render/GameWindow.h"
#include "Engine/Render/Png.h"
#include "Engine/Render/Surface.h"
#include "Engine/Rendering/Screen.h"
#include "Scripts/UI/UiApplicationPauseButton.h"

namespace app {
namespace {
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string PeriodicName(const std::string& path, double time) {
  const std::filesystem::path p(path);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "-%07ld", std::lround(time * 1000));
  return (p.parent_path() / (p.stem().string() + stamp + p.extension().string())).string();
}
}  // namespace

FrameOutput::FrameOutput(const RunnerOptions& options) : _options(options) {
  // An unset time becomes 0, so a periodic request is first due at the first frame, not one period
  // later.
  for (const SnapshotRequest& s : options.snapshots) _pending.push_back({s.path, s.at ? *s.at : 0.0, s.every ? *s.every : 0.0});
}

FrameOutput::~FrameOutput() = default;

std::string FrameOutput::Open() {
  // Leaves _drawer null, which AfterFrame takes as nothing to do, so a plain headless run needs no
  // font.
  if (_pending.empty() && !_options.window) return {};
  _font = std::make_unique<engine::Font>();
  if (!_font->ok()) return _font->error();
  _drawer = std::make_unique<engine::FrameDrawer>(_font.get());
  _frame = std::make_unique<engine::Surface>(engine::Screen::width() / kScaleDown, engine::Screen::height() / kScaleDown);
  if (_options.window) {
    auto window = engine::GameWindow::Open("Zorrel Game", _frame->width(), _frame->height());
    if (!window.Ok()) return window.Error();
    _window = std::move(window.Value());
    _realStart = WallSeconds();
  }
  return {};
}

void FrameOutput::Draw(engine::World& world) {
  if (_frame->width() != engine::Screen::width() / kScaleDown || _frame->height() != engine::Screen::height() / kScaleDown)
    *_frame = engine::Surface(engine::Screen::width() / kScaleDown, engine::Screen::height() / kScaleDown);
  _drawer->Draw(world, *_frame);
  if (_heldByRunner) {
    _frame->FillRect(0, 0, static_cast<float>(_frame->width()), static_cast<float>(_frame->height()), {0, 0, 0, 0.45f});
    _font->DrawCentred(*_frame, "PAUSED", {_frame->width() * 0.5f, _frame->height() * 0.5f}, 48, engine::Color::white);
  }
}

void FrameOutput::DriveJoystick(engine::World& world) {
  // The keyboard holds the on-screen stick, as a finger would; read after the frame applied the keys.
  engine::InputState& input = world.Service<engine::InputState>();
  engine::Vector2 direction{input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")};
  // Two keys at once give (1, 1), of length 1.41; it is cut to about (0.71, 0.71) so that a
  // diagonal pushes no harder than one axis.
  if (direction.magnitude() > 1) direction = direction.normalized();
  // Only a change is passed on, so idle keys do not overwrite a stick set from elsewhere every
  // frame.
  if (direction.x == _keyDirection.x && direction.y == _keyDirection.y) return;
  _keyDirection = direction;
  input.SetScriptedJoystick(direction);
}

bool FrameOutput::BeforeFrame(engine::World& world) {
  if (!_window) return true;
  const engine::GameWindow::Events events = _window->Poll(world.Service<engine::InputState>());
  if (events.closed) engine::Application::Quit();
  if (events.pauseToggled) {
    // The game's own pause overlay when the scene has one; otherwise the runner holds the frames.
    if (auto* overlay = world.FindObjectOfType<Scripts::UI::UiApplicationPauseButton>()) overlay->SwitchPausedStatus();
    else _heldByRunner = !_heldByRunner;
  }
  // A close while held falls through to true: the caller ticks one more frame before its loop
  // tests for a quit.
  if (_heldByRunner && !events.closed) {
    Draw(world);
    _window->Present(*_frame);
    std::this_thread::sleep_for(std::chrono::duration<double>(_options.dt));
    _realStart += _options.dt;  // paused time is not owed to the pacing
    return false;
  }
  return true;
}

std::string FrameOutput::WriteDue(engine::World& world, double simulated) {
  bool drawn = false;
  for (Pending& p : _pending) {
    // A negative time marks a one-off already written. The tolerance lets a sum of frame times
    // that ends a hair short still count as due.
    if (p.at < 0 || simulated + 1e-9 < p.at) continue;
    if (!drawn) {
      Draw(world);
      drawn = true;
    }
    // Named after the due time, not the frame's: with period 0.5 and 1.0 due, a frame at 1.2
    // writes -0001000 and the next is due at 1.5.
    const std::string path = p.every > 0 ? PeriodicName(p.path, p.at) : p.path;
    if (auto written = engine::WritePng(*_frame, path); !written.Ok()) return written.Error();
    if (!engine::Debug::Quiet()) engine::Debug::Log("Snapshot: " + path);
    if (p.every > 0) {
      // The next multiple of the period after this frame (a long frame may pass several).
      while (p.at <= simulated + 1e-9) p.at += p.every;
    } else {
      p.at = -1;
    }
  }
  return {};
}

std::string FrameOutput::AfterFrame(engine::World& world, double simulated) {
  if (!_drawer) return {};
  if (std::string error = WriteDue(world, simulated); !error.empty()) return error;
  if (!_window) return {};
  DriveJoystick(world);
  Draw(world);
  _window->Present(*_frame);
  ++_framesShown;
  // Counted from the start, not from the last frame, so sleep errors do not add up: at 1/60 s the
  // 120th frame is due 2 s in. A late frame skips its sleep and the next ones catch up.
  const double due = _realStart + static_cast<double>(_framesShown) * _options.dt;
  if (const double wait = due - WallSeconds(); wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  return {};
}

}  // namespace app
