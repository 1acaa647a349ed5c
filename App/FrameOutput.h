#pragma once
// What the runner shows of its frames: PNG snapshots at game times and the desktop window. Both
// only read the world after a frame; the window also feeds the person's input in before one.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Fwd.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Fwd.h"
#include "RunnerOptions.h"

namespace app {

class FrameOutput {
 public:
  explicit FrameOutput(const RunnerOptions& options);
  ~FrameOutput();

  // Opens the window when asked for; an error text (no display, no font) or empty.
  std::string Open();
  bool windowed() const { return _window != nullptr; }

  // Window events before a frame. False while the runner holds the game paused (no tick).
  bool BeforeFrame(engine::World& world);
  // After a frame at that game time: due snapshots, the window's picture and real-time pacing.
  // An error text (a snapshot that could not be written) or empty.
  std::string AfterFrame(engine::World& world, double simulated);

  // Frames are drawn at half the phone screen: a size that fits a desktop.
  static constexpr int kScaleDown = 2;

 private:
  struct Pending {
    std::string path;
    double at;
    double every;  // 0: once
  };
  std::string WriteDue(engine::World& world, double simulated);
  void Draw(engine::World& world);
  void DriveJoystick(engine::World& world);

  RunnerOptions _options;
  std::vector<Pending> _pending;
  std::unique_ptr<engine::Font> _font;
  std::unique_ptr<engine::FrameDrawer> _drawer;
  std::unique_ptr<engine::Surface> _frame;
  std::unique_ptr<engine::GameWindow> _window;
  engine::Vector2 _keyDirection;
  bool _heldByRunner = false;
  double _realStart = 0;
  long _framesShown = 0;
};

}  // namespace app
