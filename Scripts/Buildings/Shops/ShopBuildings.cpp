/*
 * Connects the shop buildings to their entry zones: Initialize passes the resolver on, and the
 * enable and disable calls switch the zone. The armory reaches its zone through its view, and a
 * missing view or zone turns these calls into no-ops.
 */
#include "Scripts/Buildings/Shops/ShopBuildings.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings::Shops {

void ArmoryView::Init(engine::IObjectResolver& resolver) {
  if (ArmoryTrigger* zone = _mainTrigger.Get()) zone->Initialize(resolver);
}

void Armory::Initialize() {
  ArmoryView* view = _armoryView.Get();
  if (view != nullptr && ObjectResolver() != nullptr) view->Init(*ObjectResolver());
}

void Armory::EnableBuilding() {
  if (ArmoryView* view = _armoryView.Get())
    if (ArmoryTrigger* zone = view->MainTrigger()) zone->EnableTrigger();
}

void Armory::DisableBuilding() {
  if (ArmoryView* view = _armoryView.Get())
    if (ArmoryTrigger* zone = view->MainTrigger()) zone->DisableTrigger();
}

// The parts get their template before the entry zone is set up; an unset template is handed on as
// null.
void TowerUpgradeBuilding::Initialize() {
  for (ITowerTemplateAssignable* part : gameObject()->GetComponentsInChildren<ITowerTemplateAssignable>(true))
    part->Assign(_towerTemplate.Get());
  InitializeEntry();
}

}  // namespace Scripts::Buildings::Shops
