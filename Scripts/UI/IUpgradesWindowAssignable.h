#pragma once
// A part of the temporary-upgrade window that needs the window itself; the window hands itself to
// each of these among its children when it is injected.
namespace Scripts::UI {

class UiTemporaryUpgradesWindow;

class IUpgradesWindowAssignable {
 public:
  virtual ~IUpgradesWindowAssignable() = default;
  virtual void Assign(UiTemporaryUpgradesWindow& window) = 0;
};

}  // namespace Scripts::UI
