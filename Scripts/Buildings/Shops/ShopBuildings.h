#pragma once
// The shop buildings: the armory and the tower, hero and worker upgrade buildings. Once built each one
// sets its entry zone up; the level states show the zone while idle and hide it during fights.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/Base/BuildingView.h"
#include "Scripts/Buildings/Shops/ShopTriggers.h"

namespace Scripts::TowerDefence::Towers {
class Tower;
}

namespace Scripts::Buildings::Shops {

// Parts of a tower shop that need its tower template.
class ITowerTemplateAssignable {
 public:
  virtual ~ITowerTemplateAssignable() = default;
  virtual void Assign(TowerDefence::Towers::Tower* towerTemplate) = 0;
};

class ArmoryView : public Base::BuildingView {
 public:
  ArmoryTrigger* MainTrigger() const { return _mainTrigger.Get(); }
  void Init(engine::IObjectResolver& resolver);

  template <class V>
  void Fields(V& v) {
    Base::BuildingView::Fields(v);
    v("_mainTrigger", _mainTrigger);
  }

 private:
  engine::Ref<ArmoryTrigger> _mainTrigger;
};

class Armory : public Base::Building {
 public:
  ArmoryView* View() const { return _armoryView.Get(); }
  void Initialize() override;
  void EnableBuilding() override;
  void DisableBuilding() override;

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
    v("_armoryView", _armoryView);
  }

 private:
  engine::Ref<ArmoryView> _armoryView;
};

// Shared by the three upgrade buildings: an entry zone shown while idle.
template <class TTrigger>
class EntryZoneBuilding : public Base::Building {
 public:
  TTrigger* EntryTrigger() const { return _entryTrigger.Get(); }
  void EnableBuilding() override {
    if (TTrigger* zone = _entryTrigger.Get()) zone->EnableTrigger();
  }
  void DisableBuilding() override {
    if (TTrigger* zone = _entryTrigger.Get()) zone->DisableTrigger();
  }

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
    v("_entryTrigger", _entryTrigger);
  }

 protected:
  void InitializeEntry() {
    TTrigger* zone = _entryTrigger.Get();
    if (zone == nullptr || ObjectResolver() == nullptr) return;
    zone->CacheComponents();
    zone->Init(*ObjectResolver());
  }

 private:
  engine::Ref<TTrigger> _entryTrigger;
};

class TowerUpgradeBuilding : public EntryZoneBuilding<TowerUpgradeBuildingTrigger> {
 public:
  // Hands the tower template to every ITowerTemplateAssignable below it, then sets the zone up.
  void Initialize() override;

  template <class V>
  void Fields(V& v) {
    EntryZoneBuilding::Fields(v);
    v("_towerTemplate", _towerTemplate);
  }

 private:
  engine::Ref<TowerDefence::Towers::Tower> _towerTemplate;
};

class PlayerUpgradeBuilding : public EntryZoneBuilding<PlayerUpgradeBuildingTrigger> {
 public:
  void Initialize() override { InitializeEntry(); }
};

class MinionsUpgradeBuilding : public EntryZoneBuilding<MinionsUpgradeBuildingTrigger> {
 public:
  void Initialize() override { InitializeEntry(); }
};

}  // namespace Scripts::Buildings::Shops
