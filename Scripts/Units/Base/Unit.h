#pragma once
// Base of every creature: the hero, the thieving enemies and the worker minions.
#include <memory>

#include "Engine/Core/Component.h"
#include "Scripts/Abilities/Health.h"

namespace Scripts::Units::Base {

class Unit : public engine::Behaviour {
 public:
  ~Unit() override = 0;

  Abilities::Health& Health() const { return *_health; }
  // A new configuration gives the unit a fresh health.
  void SetHealth(std::unique_ptr<Abilities::Health> health) {
    if (health) _health = std::move(health);
  }

 private:
  std::unique_ptr<Abilities::Health> _health = std::make_unique<Abilities::Health>(100.0f, 100.0f);
};

inline Unit::~Unit() = default;

}  // namespace Scripts::Units::Base
