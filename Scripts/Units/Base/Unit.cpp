#include "Scripts/Units/Base/Unit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"

namespace Scripts::Units::Base {

Configs::UnitConfig* Unit::Config() const { return _config.Get(); }

void Unit::ChangeBaseConfig(Configs::UnitConfig* config) {
  _config = config;
  if (config) _health = std::make_unique<Abilities::Health>(config->HealthSettings());
}

engine::Animator* Unit::Animator() const {
  const UnitViewManager* viewManager = _viewManager.Get();
  return viewManager ? viewManager->Animator() : nullptr;
}

engine::Transform* Unit::Transform() const {
  if (!_cachedTransform) _cachedTransform = transform();
  return _cachedTransform.Get();
}

engine::Collider* Unit::GetCollider() const { return gameObject()->GetComponent<engine::Collider>(); }

void Unit::Awake() {
  _regularScale = transform()->localScale();
  if (UnitViewManager* viewManager = _viewManager.Get()) viewManager->Init();
  if (const Configs::UnitConfig* config = _config.Get()) _health = std::make_unique<Abilities::Health>(config->HealthSettings());
  OnAwake();
}

}  // namespace Scripts::Units::Base
