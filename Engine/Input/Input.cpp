/*
 * Turns queued raw input events into per-frame state and passes that state on to the UI. Key,
 * mouse, touch and joystick calls only append to a queue; RunFrame, hooked to the Input phase,
 * feeds the sources, clears the previous frame's changes and hands the queued events to Apply. An
 * event Apply refuses goes back to the queue together with the later ones of its channel.
 * FeedPointers, hooked separately, then replays the resulting touches and left mouse button as
 * pointer events.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/UI/EventSystem.h"

namespace engine {
namespace {
constexpr int kMouseButtons = 7;

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }
}  // namespace

InputState::InputState(World& world) : _world(world) {
  _hook = world.AddHook(LoopPhase::Input, [this] { RunFrame(); }, kHookOrder);
  _pointerHook = world.AddHook(LoopPhase::Input, [this] { FeedPointers(); }, kPointerHookOrder);
}

// Both hooks capture this, so they must not outlive the object.
InputState::~InputState() {
  _world.RemoveHook(_hook);
  _world.RemoveHook(_pointerHook);
}

void InputState::FeedPointers() {
  EventSystem* events = _world.FindService<EventSystem>();
  if (!events) return;
  // Iterates over a copy, so the loop stays valid whatever the UI's handlers do during the calls.
  const std::vector<Touch> touches = _touches;
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began: events->PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved: events->PointerMove(t.fingerId, t.position); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: events->PointerUp(t.fingerId, t.position); break;
      case TouchPhase::Stationary: break;
    }
  }
  const Vector2 mouse = _mouse;
  const bool down = GetKeyDown(KeyCode::Mouse0);
  const bool up = GetKeyUp(KeyCode::Mouse0);
  // Until the mouse is first seen, a position of zero counts as no movement, so a world without a
  // mouse sends no mouse events. Afterwards a return to (0, 0) is a move like any other.
  const bool moved = _mouseSeen ? mouse != _lastMouse : mouse != Vector2::zero;
  _lastMouse = mouse;
  if (!down && !up && !moved) return;
  _mouseSeen = true;
  // A press or release carries the position itself, so a separate move is sent only in frames with
  // neither.
  if (down) events->PointerDown(EventSystem::kMousePointerId, mouse);
  else if (moved && !up) events->PointerMove(EventSystem::kMousePointerId, mouse);
  if (up) events->PointerUp(EventSystem::kMousePointerId, mouse);
}

// Codes outside 0..511 share slot 0, which Apply never sets, so they read as not pressed.
size_t InputState::Slot(KeyCode key) {
  const int v = static_cast<int>(key);
  return v >= 0 && static_cast<size_t>(v) < kKeySlots ? static_cast<size_t>(v) : 0;
}

void InputState::PressKey(KeyCode key) { Queue({Kind::KeyDown, static_cast<int>(key), {}}); }
void InputState::ReleaseKey(KeyCode key) { Queue({Kind::KeyUp, static_cast<int>(key), {}}); }

void InputState::PressMouseButton(int button) {
  if (!ValidButton(button)) {
    Debug::LogError("Input: mouse button " + std::to_string(button) + " does not exist");
    return;
  }
  PressKey(MouseKey(button));
}

void InputState::ReleaseMouseButton(int button) {
  if (!ValidButton(button)) {
    Debug::LogError("Input: mouse button " + std::to_string(button) + " does not exist");
    return;
  }
  ReleaseKey(MouseKey(button));
}

void InputState::SetMousePosition(Vector2 position) { Queue({Kind::MouseMove, 0, position}); }
void InputState::TouchDown(int fingerId, Vector2 position) { Queue({Kind::TouchDown, fingerId, position}); }
void InputState::TouchMove(int fingerId, Vector2 position) { Queue({Kind::TouchMove, fingerId, position}); }
void InputState::TouchUp(int fingerId, Vector2 position) { Queue({Kind::TouchUp, fingerId, position}); }
void InputState::SetScriptedJoystick(Vector2 direction) { Queue({Kind::Joystick, 0, direction}); }

void InputState::AddSource(std::shared_ptr<InputSource> source) {
  if (source) _sources.push_back(std::move(source));
}

void InputState::RemoveSource(const InputSource* source) {
  std::erase_if(_sources, [source](const std::shared_ptr<InputSource>& s) { return s.get() == source; });
}

bool InputState::GetKey(KeyCode key) const { return _held[Slot(key)]; }
bool InputState::GetKeyDown(KeyCode key) const { return _down[Slot(key)]; }
bool InputState::GetKeyUp(KeyCode key) const { return _up[Slot(key)]; }

float InputState::GetAxisRaw(std::string_view axisName) const {
  auto pair = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
  if (axisName == "Horizontal") return pair(KeyCode::D, KeyCode::RightArrow) - pair(KeyCode::A, KeyCode::LeftArrow);
  if (axisName == "Vertical") return pair(KeyCode::W, KeyCode::UpArrow) - pair(KeyCode::S, KeyCode::DownArrow);
  if (std::find(_reportedAxes.begin(), _reportedAxes.end(), axisName) == _reportedAxes.end()) {
    _reportedAxes.emplace_back(axisName);
    Debug::LogError("Input axis '" + std::string(axisName) + "' is not set up");
  }
  return 0.0f;
}

void InputState::RunFrame() {
  const double now = _world.time().unscaledTimeAsDouble;
  // The copied shared pointers keep each source alive and the loop valid if a Feed adds or removes
  // sources; an added one is first fed next frame.
  std::vector<std::shared_ptr<InputSource>> sources = _sources;
  for (auto& s : sources) s->Feed(*this, now);

  _down.reset();
  _up.reset();
  // An ended touch stays readable for the frame in which it ended and is dropped here, which frees
  // its finger id for a new touch.
  std::erase_if(_touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  _fingersChanged.clear();
  _joystickChanged = false;

  // A channel (key, finger, joystick) keeps its order: once one event waits, the later ones wait too.
  auto channel = [](const Pending& p) -> long long {
    // Fingers are offset to keep them apart from key codes: finger 2 gives 100002, key 2 gives 2.
    // Apply never defers a mouse move, so one can pass a button event that waits.
    switch (p.kind) {
      case Kind::KeyDown:
      case Kind::KeyUp: return p.index;
      case Kind::TouchDown:
      case Kind::TouchMove:
      case Kind::TouchUp: return 100000LL + p.index;
      case Kind::Joystick: return -1;
      case Kind::MouseMove: return -2;
    }
    return -3;
  };
  std::vector<Pending> queue;
  // Swapped out so that events queued by handlers during Apply land in a fresh _queue, not in the
  // vector being iterated.
  queue.swap(_queue);
  std::vector<Pending> waiting;
  std::vector<long long> blocked;
  for (const Pending& p : queue) {
    const long long c = channel(p);
    // Press, release, press of one key in a single frame takes three frames: the first press
    // applies now, the release next frame, the second press in the one after.
    if (std::find(blocked.begin(), blocked.end(), c) != blocked.end() || !Apply(p)) {
      waiting.push_back(p);
      blocked.push_back(c);
    }
  }
  waiting.insert(waiting.end(), _queue.begin(), _queue.end());  // queued by handlers meanwhile
  _queue = std::move(waiting);
}

// True means the event is used up, which includes events dropped because they change nothing.
bool InputState::Apply(const Pending& p) {
  auto findTouch = [this](int finger) {
    return std::find_if(_touches.begin(), _touches.end(), [finger](const Touch& t) { return t.fingerId == finger; });
  };
  auto changed = [this](int finger) {
    return std::find(_fingersChanged.begin(), _fingersChanged.end(), finger) != _fingersChanged.end();
  };
  switch (p.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp: {
      const size_t s = Slot(static_cast<KeyCode>(p.index));
      if (s == 0) return true;
      // Tested before _held, so a repeated press in the same frame waits, then is dropped next
      // frame because the key is already held.
      if (_down[s] || _up[s]) return false;
      const bool press = p.kind == Kind::KeyDown;
      if (_held[s] == press) return true;
      _held[s] = press;
      (press ? _down : _up)[s] = true;
      return true;
    }
    case Kind::MouseMove: _mouse = p.position; return true;
    case Kind::TouchDown: {
      // Must come before the lookup: a finger that ended this frame is still listed, and its new
      // touch would otherwise be dropped as a duplicate.
      if (changed(p.index)) return false;
      if (findTouch(p.index) != _touches.end()) return true;
      _touches.push_back(Touch{p.index, p.position, {}, TouchPhase::Began, 1});
      _fingersChanged.push_back(p.index);
      return true;
    }
    case Kind::TouchMove: {
      auto t = findTouch(p.index);
      if (t == _touches.end()) return true;
      // Waits one frame, by which time the ended touch is erased and the move is dropped.
      if (t->phase == TouchPhase::Ended) return false;
      // A touch that began this frame keeps Began and a zero delta, so FeedPointers still sends
      // its PointerDown, at the latest position.
      if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
        // Moves within a frame add up: x going 10, 13, 18 gives a delta of 3 + 5 = 8.
        t->deltaPosition += p.position - t->position;
      }
      t->position = p.position;
      return true;
    }
    case Kind::TouchUp: {
      auto t = findTouch(p.index);
      if (t == _touches.end()) return true;
      // A touch that began this frame ends in the next one at the earliest, so both phases can be
      // seen.
      if (changed(p.index)) return false;
      t->deltaPosition += p.position - t->position;
      t->position = p.position;
      t->phase = TouchPhase::Ended;
      _fingersChanged.push_back(p.index);
      return true;
    }
    case Kind::Joystick: {
      // One direction per frame; a handler that sets another from the event below only queues it
      // for a later frame.
      if (_joystickChanged) return false;
      _joystickChanged = true;
      _scriptedJoystick = p.position;
      _onScriptedJoystick.Invoke(p.position);
      return true;
    }
  }
  return true;
}

bool Input::GetMouseButton(int button) { return ValidButton(button) && state().GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && state().GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && state().GetKeyUp(MouseKey(button)); }

// Returns a copy, which keeps its values when RunFrame later updates the list.
Touch Input::GetTouch(int index) {
  const auto& all = state().touches();
  if (index < 0 || static_cast<size_t>(index) >= all.size()) throw ArgumentOutOfRangeException("index");
  return all[static_cast<size_t>(index)];
}

}  // namespace engine
