#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::TowerDefence::Triggers {

using Animations::AnimationShortCuts;

void PurchaseTrigger::CacheComponents() {
  if (_cached) return;
  _cached = true;
  _regularScale = transform()->localScale();
}

const engine::Vector3& PurchaseTrigger::RegularScale() {
  CacheComponents();
  return _regularScale;
}

void PurchaseTrigger::EnableTrigger() {
  CacheComponents();
  if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  gameObject()->SetActive(true);
  engine::Tween::Kill(transform());
  AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
}

void PurchaseTrigger::DisableTrigger() {
  CacheComponents();
  if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
  engine::Tween::Kill(transform());
  engine::Ref<engine::Transform> target(transform());
  AnimationShortCuts::PopEffect(transform(), _regularScale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc).OnComplete([target] {
    if (engine::Transform* t = target.Get()) AnimationShortCuts::DisableAnimation(t, 0.3f);
  });
}

}  // namespace Scripts::TowerDefence::Triggers
