#include "Scripts/Units/Base/Unit.h"

#include "Engine/Core/Transform.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"

namespace Scripts::Units::Base {

Configs::UnitConfig* Unit::Config() const { return _config.Get(); }

void Unit::ChangeBaseConfig(Configs::UnitConfig* config) {
  _config = config;
  if (config) _health = std::make_unique<Abilities::Health>(config->HealthSettings());
}

void Unit::Awake() {
  _regularScale = transform()->localScale();
  if (const Configs::UnitConfig* config = _config.Get()) _health = std::make_unique<Abilities::Health>(config->HealthSettings());
  OnAwake();
}

}  // namespace Scripts::Units::Base
