/*
 * Turns flag values into entries on the camera's rig stack: a true adds one, a false takes one
 * off.
 */
#include "ZorrelCommons/Runtime/Camera/VMFocusCameraState.h"

#include "Engine/Core/GameObject.h"

namespace ZorrelCommons::Runtime::Camera {

void VMFocusCameraState::OnValue(bool value) {
  if (!_state) _state = GetComponent<CameraState>();
  CameraState* state = _state.Get();
  if (!state) return;
  if (value) state->Focus();
  else state->Forget();
}

}  // namespace ZorrelCommons::Runtime::Camera
