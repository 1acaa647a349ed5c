#pragma once
// IClickable: scene content that reacts to a tap on its collider (see ServiceInputTouch).
namespace ZorrelCommons::Runtime::Input {

class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual void OnClick() = 0;
};

}  // namespace ZorrelCommons::Runtime::Input
