/*
 * Each frame Update chooses between Show and Hide from the target and the hero's distance to it,
 * then turns the arrow while it is shown. Both calls return early when the state already matches,
 * so repeating them every frame does not restart the scale tween.
 */
#include "Scripts/Units/Player/PlayerMarker.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Player {

void PlayerMarker::Awake() {
  engine::Transform* arrow = _markerTransform.Get();
  if (arrow == nullptr) return;
  // Has to be read before the scale is zeroed below, since Show grows the arrow back to this
  // value.
  _regularScale = arrow->localScale();
  arrow->gameObject()->SetActive(false);
  arrow->SetLocalScale(engine::Vector3::zero);
  _isEnabled = false;
}

void PlayerMarker::SetTarget(engine::Transform* target) {
  _target = target;
  _hasTarget = target != nullptr;
}

void PlayerMarker::UnsetTarget() {
  _target = nullptr;
  _hasTarget = false;
  Hide();
}

void PlayerMarker::Update() {
  const engine::Transform* target = _target.Get();
  const PlayerUnit* player = _playerUnit.Get();
  // HasTarget comes first because it also fails when the Ref yields null, which guards the target
  // access in the distance test. Height counts in that distance, and exactly the limit already
  // hides.
  if (!HasTarget() || player == nullptr ||
      engine::Vector3::Distance(player->transform()->position(), target->position()) <= _distanceToHideMarker) {
    Hide();
    return;
  }
  Show();
  if (engine::Transform* arrow = _markerTransform.Get()) {
    const engine::Vector3 direction = target->position() - arrow->position();
    const engine::Vector3 flat{direction.x, 0, direction.z};
    // An arrow straight above or below its target has no ground direction to look along, so it
    // keeps its rotation.
    if (flat.sqrMagnitude() > 0) arrow->SetRotation(engine::Quaternion::LookRotation(flat));
  }
}

void PlayerMarker::Show() {
  if (_isEnabled || !HasTarget()) return;
  _isEnabled = true;
  engine::Transform* arrow = _markerTransform.Get();
  if (arrow == nullptr) return;
  // Ends a shrink still in progress, which would otherwise compete with the growth for the same
  // scale.
  engine::Tween::Kill(arrow);
  arrow->gameObject()->SetActive(true);
  engine::Tween::Scale(arrow, _regularScale, _scaleDuration).SetEase(_scaleEase).SetLink(arrow->gameObject());
}

void PlayerMarker::Hide() {
  if (!_isEnabled) return;
  _isEnabled = false;
  engine::Transform* arrow = _markerTransform.Get();
  if (arrow == nullptr) return;
  engine::Tween::Kill(arrow);
  // The callback runs after this call has returned, so it holds a Ref and checks it instead of
  // keeping a raw pointer.
  engine::Ref<engine::GameObject> arrowObject(arrow->gameObject());
  engine::Tween::Scale(arrow, engine::Vector3::zero, _scaleDuration)
      .SetEase(_scaleEase)
      .SetLink(arrow->gameObject())
      .OnComplete([arrowObject] {
        if (engine::GameObject* object = arrowObject.Get()) object->SetActive(false);
      });
}

}  // namespace Scripts::Units::Player
