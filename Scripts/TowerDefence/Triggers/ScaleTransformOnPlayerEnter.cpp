/*
 * Grows a model when a zone reports the player's entry and shrinks it again on exit. Awake works
 * out both scales, OnEnable subscribes to the zone and OnDisable drops the subscriptions, so the
 * zone's events move the model only while the component is enabled.
 */
#include "Scripts/TowerDefence/Triggers/ScaleTransformOnPlayerEnter.h"

#include "Engine/Tween/Tween.h"

namespace Scripts::TowerDefence::Triggers {

void ScaleTransformOnPlayerEnter::Awake() {
  if (engine::Transform* model = _toScale.Get()) _regularScale = model->localScale();
  // Worked out once: a regular scale of 2 with a factor of 1.1 gives 2.2.
  _effectedScale = _regularScale * _scaleFactor;
}

void ScaleTransformOnPlayerEnter::OnEnable() {
  PlayerIdleTrigger* zone = _enterBuildingTrigger.Get();
  if (zone == nullptr) return;
  engine::Ref<ScaleTransformOnPlayerEnter> self(this);
  _entered = zone->PlayerEntered.Subscribe([self] {
    if (ScaleTransformOnPlayerEnter* s = self.Get()) s->ApplyScale();
  });
  _exited = zone->PlayerExit.Subscribe([self] {
    if (ScaleTransformOnPlayerEnter* s = self.Get()) s->RevertScale();
  });
}

void ScaleTransformOnPlayerEnter::OnDisable() {
  _entered.Disconnect();
  _exited.Disconnect();
  if (engine::Transform* model = _toScale.Get()) {
    // The tween has to end first, or it would go on writing over the scale restored below.
    engine::Tween::Kill(model);
    model->SetLocalScale(_regularScale);
  }
}

void ScaleTransformOnPlayerEnter::ApplyScale() {
  engine::Transform* model = _toScale.Get();
  if (model == nullptr) return;
  model->SetLocalScale(_regularScale);
  engine::Tween::Scale(model, _effectedScale, _scaleDuration).SetEase(_scaleEase).SetLink(model->gameObject());
}

void ScaleTransformOnPlayerEnter::RevertScale() {
  engine::Transform* model = _toScale.Get();
  if (model == nullptr) return;
  engine::Tween::Scale(model, _regularScale, _scaleDuration).SetEase(_scaleEase).SetLink(model->gameObject());
}

}  // namespace Scripts::TowerDefence::Triggers
