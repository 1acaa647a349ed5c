#pragma once
// UiDriver: drives the UI from tests and scripts like a player would.
//
// Click(button) clicks a button the way the event system does when a finger taps it (it does nothing
// and returns false when the button is inactive, disabled or not interactable), without hit-testing:
// what lies on top of it does not matter. Tap(point) and Press/Drag/Release go through the event
// system's hit-testing like a finger (pointer 0 unless given), handled at once.
#include "Engine/Math/Vector2.h"

namespace engine {

class Button;
class GameObject;
class RectTransform;

class UiDriver {
 public:
  static bool Click(Button* button);
  static void Press(Vector2 screenPoint, int pointerId = 0);
  // Moves a pressed finger to the point (a drag once it passes the drag threshold).
  static void Drag(Vector2 screenPoint, int pointerId = 0);
  static void Release(Vector2 screenPoint, int pointerId = 0);
  // Releases where the finger is.
  static void Release(int pointerId = 0);
  static void Tap(Vector2 screenPoint, int pointerId = 0);
  // Press at from, steps moves along the line to to, release there.
  static void Swipe(Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);
  // The screen point of a rectangle's centre, through its canvas's event camera.
  static Vector2 ScreenCenterOf(const RectTransform* rect);
  // The object a tap at the point would hit first (null when none).
  static GameObject* HitAt(Vector2 screenPoint);
};

}  // namespace engine
