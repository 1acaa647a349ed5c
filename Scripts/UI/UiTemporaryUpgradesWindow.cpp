#include "Scripts/UI/UiTemporaryUpgradesWindow.h"

#include "Engine/Core/GameObject.h"

namespace Scripts::UI {

void UiTemporaryUpgradesWindow::Open() {
  if (_isOpened) return;
  _isOpened = true;
}

void UiTemporaryUpgradesWindow::Close() {
  gameObject()->SetActive(false);
  _isOpened = false;
}

}  // namespace Scripts::UI
