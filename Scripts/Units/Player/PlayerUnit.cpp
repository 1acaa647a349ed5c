#include "Scripts/Units/Player/PlayerUnit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::Units::Player {

using Animations::AnimationShortCuts;

void PlayerUnit::Awake() {
  Base::Unit::Awake();
  _regularEquipmentData.clear();
  for (const engine::Ref<engine::Transform>& equipment : _towerDefenceEquipment) {
    engine::Transform* t = equipment.Get();
    if (t == nullptr) continue;
    t->gameObject()->SetActive(false);
    _regularEquipmentData.push_back({equipment, t->localScale()});
  }
}

void PlayerUnit::EnableTowerDefenceEquipment() {
  for (const RegularTransformData& data : _regularEquipmentData) {
    engine::Transform* t = data.transform.Get();
    if (t == nullptr) continue;
    engine::Ref<engine::Transform> target = data.transform;
    const engine::Vector3 scale = data.scale;
    AnimationShortCuts::EnableAnimation(t, scale, 0.4f).SetEase(engine::Ease::InOutCirc).OnComplete([target, scale] {
      if (engine::Transform* equipment = target.Get())
        AnimationShortCuts::PopEffect(equipment, scale, 1.1f, 0.1f, true, 8, engine::Ease::InOutCirc);
    });
  }
}

void PlayerUnit::DisableTowerDefenceEquipment() {
  for (const RegularTransformData& data : _regularEquipmentData) {
    engine::Transform* t = data.transform.Get();
    if (t == nullptr) continue;
    engine::Ref<engine::Transform> target = data.transform;
    AnimationShortCuts::PopEffect(t, data.scale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc).OnComplete([target] {
      if (engine::Transform* equipment = target.Get()) AnimationShortCuts::DisableAnimation(equipment, 0.3f);
    });
  }
}

}  // namespace Scripts::Units::Player
