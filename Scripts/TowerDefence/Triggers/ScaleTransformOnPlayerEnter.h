/*
 * Ties the enter and exit events of a PlayerIdleTrigger to scale tweens on a separately referenced
 * model. The zone, the model and the tween's factor, duration and ease pass through Fields; the
 * two scales are worked out at run time.
 */
#pragma once
// Enlarges a model while the hero is in a zone, and snaps it back when switched off.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"

namespace Scripts::TowerDefence::Triggers {

class ScaleTransformOnPlayerEnter : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ApplyScale();
  void RevertScale();

  template <class V>
  void Fields(V& v) {
    v("_enterBuildingTrigger", _enterBuildingTrigger);
    v("_toScale", _toScale);
    v("_scaleFactor", _scaleFactor);
    v("_scaleDuration", _scaleDuration);
    v("_scaleEase", _scaleEase);
  }

 private:
  engine::Ref<PlayerIdleTrigger> _enterBuildingTrigger;
  engine::Ref<engine::Transform> _toScale;
  float _scaleFactor = 1.1f;
  float _scaleDuration = 0.4f;
  engine::Ease _scaleEase = engine::Ease::OutQuad;
  // Read from the model in Awake; both the exit tween and OnDisable return to it.
  engine::Vector3 _regularScale = engine::Vector3::one;
  engine::Vector3 _effectedScale = engine::Vector3::one;
  // Both connections are made in OnEnable and dropped in OnDisable.
  engine::Connection _entered;
  engine::Connection _exited;
};

}  // namespace Scripts::TowerDefence::Triggers
