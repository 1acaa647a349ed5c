/*
 * Pins a division mark to a fraction of its parent's width through its anchors, and shows or hides
 * its check mark.
 */
#include "Scripts/TowerDefence/UI/UiWaveDivision.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"

namespace Scripts::TowerDefence::UI {

void UiWaveDivision::Setup(float anchorX) {
  _anchorX = engine::Mathf::Clamp01(anchorX);
  DisableCheckMark();
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    // Left and right anchors get the same value and the vertical ones stay, so 0.25 keeps the mark
    // a quarter across at any parent width.
    rect->SetAnchors({_anchorX, rect->anchorMin().y}, {_anchorX, rect->anchorMax().y});
    rect->SetAnchoredPosition(engine::Vector2::zero);
  }
}

void UiWaveDivision::EnableCheckMark() {
  if (engine::Image* mark = _completedCheckMark.Get()) mark->gameObject()->SetActive(true);
}

void UiWaveDivision::DisableCheckMark() {
  if (engine::Image* mark = _completedCheckMark.Get()) mark->gameObject()->SetActive(false);
}

}  // namespace Scripts::TowerDefence::UI
