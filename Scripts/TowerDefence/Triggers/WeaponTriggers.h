/*
 * Holds references to the zones that belong to one weapon template, so other code can reach them
 * through a single component. It creates and destroys none of them.
 */
#pragma once
// Groups one weapon's zones: its purchase pad, its select zone and its level pads.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/TowerDefence/Triggers/SelectWeaponTrigger.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::TowerDefence::Triggers {

class WeaponTriggers : public engine::Behaviour {
 public:
  Weapons::Weapon* WeaponTemplate() const { return _weaponTemplate.Get(); }
  // Inside the class this name means the accessor, which is why the type is written as
  // Triggers::PurchaseTrigger.
  Triggers::PurchaseTrigger* PurchaseTrigger() const { return _purchaseTrigger.Get(); }
  SelectWeaponTrigger* SelectTrigger() const { return _selectTrigger.Get(); }
  // Gives the component's own list, not a copy; its entries are references, so check what Get
  // returns before use.
  const std::vector<engine::Ref<Triggers::PurchaseTrigger>>& UpgradeTriggers() const { return _upgradeTriggers; }

  template <class V>
  void Fields(V& v) {
    v("_weaponTemplate", _weaponTemplate);
    v("_purchaseTrigger", _purchaseTrigger);
    v("_selectTrigger", _selectTrigger);
    v("_upgradeTriggers", _upgradeTriggers);
  }

 private:
  engine::Ref<Weapons::Weapon> _weaponTemplate;
  engine::Ref<Triggers::PurchaseTrigger> _purchaseTrigger;
  engine::Ref<SelectWeaponTrigger> _selectTrigger;
  std::vector<engine::Ref<Triggers::PurchaseTrigger>> _upgradeTriggers;
};

}  // namespace Scripts::TowerDefence::Triggers
