#pragma once
// Input: keys, mouse buttons, touches and axes of the current world, read as "this frame".
//
// Everything that produces input (the window later, the scripted source, tests) queues raw events on
// the world's InputState; they are applied in the Input phase at the start of the next frame, so during
// that frame GetKeyDown is true for a key pressed since the previous frame, and stays readable after
// the tick until the next one starts. One transition per key, button or finger per frame: a release
// queued in the same frame as its press waits for the following frame, so a quick tap is still seen
// down once.
//
// Axes are raw: "Horizontal" is +1 while D or the right arrow is held, -1 for A or the left arrow, 0 for
// none or both; "Vertical" likewise with W/up and S/down. GetAxis returns the same unsmoothed value
// (holding right gives exactly 1 in the frame it went down). Another axis name logs an error and reads 0.
//
// Sources (ScriptedInput) are asked for their due events at the start of every Input phase, with the
// world's unscaled time, so scripted input keeps running while the time scale is 0.
//
// Input drives the canvas UI, not the other way round: later in the Input phase the world's
// EventSystem, when there is one, gets the frame's touches (finger ids 0..) and the mouse's left
// button (pointer -1) as pointer events.
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/World.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class InputState;

// Something that feeds input each frame (a script file, a recorded session).
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Queues on state every event due at or before time (seconds of unscaled time).
  virtual void Feed(InputState& state, double time) = 0;
};

class InputState : public WorldService {
 public:
  // The Input-phase order of the state's own hook, and of the one that then feeds the UI's pointers.
  static constexpr int kHookOrder = -1000;
  static constexpr int kPointerHookOrder = 0;

  explicit InputState(World& world);
  ~InputState() override;

  // Queued, applied at the next Input phase.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void PressMouseButton(int button);  // 0 left, 1 right, 2 middle; the same as keys Mouse0..Mouse6
  void ReleaseMouseButton(int button);
  void SetMousePosition(Vector2 position);
  void TouchDown(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchUp(int fingerId, Vector2 position);
  // A direction for on-screen joysticks, as if a finger held them there; (0, 0) lets go.
  void SetScriptedJoystick(Vector2 direction);

  void AddSource(std::shared_ptr<InputSource> source);
  void RemoveSource(const InputSource* source);

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool anyKey() const { return _held.any(); }
  bool anyKeyDown() const { return _down.any(); }
  Vector3 mousePosition() const { return {_mouse.x, _mouse.y, 0}; }
  const std::vector<Touch>& touches() const { return _touches; }
  float GetAxisRaw(std::string_view axisName) const;

  // The last scripted joystick direction applied (nullopt before any).
  std::optional<Vector2> scriptedJoystick() const { return _scriptedJoystick; }
  // Raised in the Input phase when a scripted joystick direction is applied.
  Event<Vector2>& onScriptedJoystick() { return _onScriptedJoystick; }

 private:
  enum class Kind { KeyDown, KeyUp, MouseMove, TouchDown, TouchMove, TouchUp, Joystick };
  struct Pending {
    Kind kind;
    int index = 0;  // key code or finger id
    Vector2 position;
  };
  static constexpr size_t kKeySlots = 512;

  void Queue(Pending p) { _queue.push_back(p); }
  void RunFrame();
  void FeedPointers();
  bool Apply(const Pending& p);  // false: deferred to the next frame
  static size_t Slot(KeyCode key);

  World& _world;
  int _hook = 0;
  int _pointerHook = 0;
  Vector2 _lastMouse;  // as the event system last saw it
  bool _mouseSeen = false;
  std::vector<std::shared_ptr<InputSource>> _sources;
  std::vector<Pending> _queue;
  std::bitset<kKeySlots> _held, _down, _up;
  Vector2 _mouse;
  std::vector<Touch> _touches;
  std::vector<int> _fingersChanged;  // this frame
  bool _joystickChanged = false;
  std::optional<Vector2> _scriptedJoystick;
  Event<Vector2> _onScriptedJoystick;
  mutable std::vector<std::string> _reportedAxes;  // unknown names logged once, not every frame
};

// The static facade games call; it reads the current world's InputState.
class Input {
 public:
  static InputState& state() { return World::Current().Service<InputState>(); }

  static bool GetKey(KeyCode key) { return state().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }
  static bool anyKey() { return state().anyKey(); }
  static bool anyKeyDown() { return state().anyKeyDown(); }
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition() { return state().mousePosition(); }
  static int touchCount() { return static_cast<int>(state().touches().size()); }
  // Throws ArgumentOutOfRangeException("index") outside 0..touchCount-1.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches() { return state().touches(); }
  static float GetAxisRaw(std::string_view axisName) { return state().GetAxisRaw(axisName); }
  static float GetAxis(std::string_view axisName) { return state().GetAxisRaw(axisName); }
};

}  // namespace engine
