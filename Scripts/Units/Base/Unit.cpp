/*
 * Holds a unit's health and gives access to its settings, view holder and components. A health
 * object exists from construction on and is only ever swapped for another, which lets Health()
 * return a reference without a check. Awake builds a new one when there is a config, so code that
 * listens to the health should subscribe after Awake.
 */
#include "Scripts/Units/Base/Unit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"
#include "Scripts/Units/Base/UnitViewManager.h"

namespace Scripts::Units::Base {

Unit::Unit() : _health(std::make_unique<Abilities::Health>(100.0f, 100.0f)) {}

Unit::~Unit() = default;

// A null argument is ignored, which keeps the pointer behind Health() filled.
void Unit::SetHealth(std::unique_ptr<Abilities::Health> health) {
  if (health) _health = std::move(health);
}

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
  // The view holder is set up before OnAwake, so a derived kind can already use the model there.
  if (UnitViewManager* viewManager = _viewManager.Get()) viewManager->Init();
  if (const Configs::UnitConfig* config = _config.Get()) _health = std::make_unique<Abilities::Health>(config->HealthSettings());
  OnAwake();
}

UnitViewManager* Unit::ViewManager() const { return _viewManager.Get(); }

}  // namespace Scripts::Units::Base
