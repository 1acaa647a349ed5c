#include "Scripts/UI/UiTemporaryUpgradesWindow.h"

namespace Scripts::UI {

void UiTemporaryUpgradesWindow::Open() {
  if (_isOpened) return;
  _isOpened = true;
}

}  // namespace Scripts::UI
