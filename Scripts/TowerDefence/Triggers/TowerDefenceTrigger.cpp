#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"

#include "Engine/Core/GameObject.h"

namespace Scripts::TowerDefence::Triggers {

void TowerDefenceTrigger::Construct() {
  _regularScale = transform()->localScale();
  gameObject()->SetActive(true);
  _isActive = true;
}

void TowerDefenceTrigger::CreateRoot() {
  engine::GameObject* root = engine::GameObject::CreateInScene("Tower Defence Trigger Root", gameObject()->scene());
  _root = root->transform();
  transform()->SetParent(root->transform(), true);
}

void TowerDefenceTrigger::EnableTrigger() {
  if (_isActive) return;
  EnableTriggerImmediate();
}

void TowerDefenceTrigger::DisableTrigger() {
  if (!_isActive) return;
  DisableTriggerImmediate();
}

void TowerDefenceTrigger::EnableTriggerImmediate() {
  _isActive = true;
  transform()->SetLocalScale(_regularScale);
  gameObject()->SetActive(true);
}

void TowerDefenceTrigger::DisableTriggerImmediate() {
  _isActive = false;
  transform()->SetLocalScale(engine::Vector3::zero);
  gameObject()->SetActive(false);
}

}  // namespace Scripts::TowerDefence::Triggers
