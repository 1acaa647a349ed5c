#include "Scripts/UI/UiTutorialMessage.h"

#include "Engine/Core/GameObject.h"

namespace Scripts::UI {

void UiTutorialMessage::Init() {
  gameObject()->SetActive(false);
  _regularScale = transform()->localScale();
  _isActive = false;
}

}  // namespace Scripts::UI
