#pragma once
// Base of every creature: the hero, the thieving enemies and the worker minions.
#include <memory>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Abilities/Health.h"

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

  // Creation: the regular scale, the health from the config, then the kind's own step.
  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("_config", _config);
  }

 protected:
  virtual void OnAwake() {}

 private:
  engine::Ref<Configs::UnitConfig> _config;
  engine::Vector3 _regularScale = engine::Vector3::one;
  std::unique_ptr<Abilities::Health> _health = std::make_unique<Abilities::Health>(100.0f, 100.0f);
};

inline Unit::~Unit() = default;

}  // namespace Scripts::Units::Base

// The config refers back to its unit template; with it here, every user of Unit sees both whole.
#include "Scripts/Units/Base/Configs/UnitConfig.h"  // IWYU pragma: export
