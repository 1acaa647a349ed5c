#pragma once
// Base of every creature: the hero, the thieving enemies and the worker minions.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Units/Base/UnitViewManager.h"

namespace Scripts::Units::Base {

namespace Configs {
class UnitConfig;
}

class Unit : public engine::Behaviour {
 public:
  ~Unit() override = 0;

  // The unit's settings asset; none on a unit set up entirely in code.
  Configs::UnitConfig* Config() const;
  // Replaces the settings asset and builds a fresh health from it (no event; listeners of the old
  // health stay with the old object).
  void ChangeBaseConfig(Configs::UnitConfig* config);

  Abilities::Health& Health() const { return *_health; }
  // A new configuration gives the unit a fresh health.
  void SetHealth(std::unique_ptr<Abilities::Health> health) {
    if (health) _health = std::move(health);
  }
  // Its local scale when it was created.
  const engine::Vector3& RegularScale() const { return _regularScale; }

  // The view holder; none on a unit set up without one.
  UnitViewManager* ViewManager() const { return _viewManager.Get(); }
  // The view holder's animator; none without a view holder.
  engine::Animator* Animator() const;
  // Its own transform, looked up once.
  engine::Transform* Transform() const;

  // The collider on the unit's own object; kinds that keep theirs elsewhere return that one.
  virtual engine::Collider* GetCollider() const;

  // Creation: the regular scale, the view holder, the health from the config, then the kind's own step.
  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("_config", _config);
    v("_viewManager", _viewManager);
  }

 protected:
  virtual void OnAwake() {}

 private:
  engine::Ref<Configs::UnitConfig> _config;
  engine::Ref<UnitViewManager> _viewManager;
  mutable engine::Ref<engine::Transform> _cachedTransform;
  engine::Vector3 _regularScale = engine::Vector3::one;
  std::unique_ptr<Abilities::Health> _health = std::make_unique<Abilities::Health>(100.0f, 100.0f);
};

inline Unit::~Unit() = default;

}  // namespace Scripts::Units::Base

// The config refers back to its unit template; with it here, every user of Unit sees both whole.
#include "Scripts/Units/Base/Configs/UnitConfig.h"  // IWYU pragma: export
