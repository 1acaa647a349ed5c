#pragma once
// IKeyInput: one callback per key code, called in the frame the key goes down.
#include "Engine/Input/KeyCode.h"
#include "ZorrelCommons/Runtime/Input/Callback.h"

namespace ZorrelCommons::Runtime::Input {

class IKeyInput {
 public:
  virtual ~IKeyInput() = default;
  // Replaces the key's earlier callback.
  virtual void Register(engine::KeyCode key, Callback<> callback) = 0;
  // Only when the key's callback equals the given one.
  virtual void Release(engine::KeyCode key, Callback<> callback) = 0;
};

}  // namespace ZorrelCommons::Runtime::Input
