#pragma once
// Base of every creature: the hero, the thieving enemies and the worker minions.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fwd.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"
#include "Engine/Rendering/Fwd.h"
#include "Scripts/Abilities/Fwd.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Units::Base {

class Unit : public engine::Behaviour {
 public:
  Unit();
  ~Unit() override = 0;

  // The unit's settings asset; none on a unit set up entirely in code.
  Configs::UnitConfig* Config() const;
  // Replaces the settings asset and builds a fresh health from it (no event; listeners of the old
  // health stay with the old object).
  void ChangeBaseConfig(Configs::UnitConfig* config);

  Abilities::Health& Health() const { return *_health; }
  // A new configuration gives the unit a fresh health.
  void SetHealth(std::unique_ptr<Abilities::Health> health);
  // Its local scale when it was created.
  const engine::Vector3& RegularScale() const { return _regularScale; }

  // The view holder; none on a unit set up without one.
  UnitViewManager* ViewManager() const;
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
  std::unique_ptr<Abilities::Health> _health;  // made in the constructor
};

}  // namespace Scripts::Units::Base

