/*
 * Walks the scene's buildings to restore, unlock, switch and reveal them. Construct injects them
 * and gives the unbuilt ones a silent pass of their nodes; CheckBuildingNodes is the later pass,
 * which also queues camera demonstrations through ShowBuilding. TryUnlockBuilding chooses between
 * building outright and only opening the zone. The walks start from AllBuildings, and code that
 * touches a zone first tests IsDestroying, since a zone given up by its building may still be
 * reachable. A zone's InDemonstration flag keeps the bulk zone switches away from it until its
 * reveal is over.
 */
#include "Scripts/Buildings/BuildingsContainer.h"

#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Shops/ShopBuildings.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Extensions/BuildingExtensions.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/TowerDefence/Triggers/TowerToUnlock.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings {

using Progression::GameProgression;
using TowerDefence::Triggers::PurchaseTrigger;

void BuildingsContainer::Construct(engine::IObjectResolver& resolver, IAnalyticsService& analyticsService) {
  _analyticsService = &analyticsService;
  _objectResolver = &resolver;
  for (Base::Building* building : AllBuildings()) {
    // Injection restores the stored state, so the built test must follow it. Both happen in one
    // loop: with A listed before B, A's node is asked while B is not yet injected, which makes
    // list order matter.
    resolver.Inject(*building);
    if (building->IsUnlockedAndPurchased()) continue;
    bool unlocked = false;
    if (Nodes::UnlockBuildingNode* node = building->Node())
      unlocked = node->TryUnlockBuilding(*this, {building, true, true});
    // Reached when there is no node or its rule did not succeed; the zone then follows its own
    // stored flag.
    if (!unlocked) CheckForTriggerUnlocked(building->PurchaseTrigger());
  }
}

void BuildingsContainer::CheckForTriggerUnlocked(PurchaseTrigger* zone) {
  if (zone == nullptr || zone->IsDestroying()) return;
  const Progression::SaveKey* zoneKey = zone->SaveKey();
  // A zone without a key is hidden just like a locked one.
  if (zoneKey != nullptr && GameProgression::IsUnlocked(*zoneKey)) zone->CheckForPurchased();
  else zone->gameObject()->SetActive(false);
}

bool BuildingsContainer::CanHandleDelay() {
  // Looked up on first use and then kept. Until the game is found the answer is false, so queued
  // delays wait.
  if (_game == nullptr && _objectResolver != nullptr) _game = &_objectResolver->Resolve<Levels::Game>();
  return _game != nullptr && _game->CurrentState() == Levels::Game::State::Idle;
}

// Builds a fresh list on each call and skips references that no longer resolve. The pointers are
// plain, so they should not be kept beyond the current walk.
std::vector<Base::Building*> BuildingsContainer::AllBuildings() const {
  std::vector<Base::Building*> buildings;
  buildings.reserve(_buildings.size());
  for (const engine::Ref<Base::Building>& building : _buildings)
    if (Base::Building* b = building.Get()) buildings.push_back(b);
  return buildings;
}

// Matches by dynamic_cast, so a class derived from T is listed too. T must be a complete type
// here, which is why the building headers are included above.
template <class T>
std::vector<T*> BuildingsContainer::AllOf() const {
  std::vector<T*> result;
  for (Base::Building* building : AllBuildings())
    if (auto* typed = dynamic_cast<T*>(building)) result.push_back(typed);
  return result;
}

std::vector<Warehouses::Warehouse*> BuildingsContainer::AllWarehouses() const { return AllOf<Warehouses::Warehouse>(); }
std::vector<Mines::Mine*> BuildingsContainer::AllMines() const { return AllOf<Mines::Mine>(); }
std::vector<TowerDefence::Towers::Tower*> BuildingsContainer::AllTowers() const {
  return AllOf<TowerDefence::Towers::Tower>();
}

std::vector<Shops::PlayerUpgradeBuilding*> BuildingsContainer::AllPlayerUpgradeBuildings() const {
  return AllOf<Shops::PlayerUpgradeBuilding>();
}
std::vector<Shops::TowerUpgradeBuilding*> BuildingsContainer::AllTowerUpgradeBuildings() const {
  return AllOf<Shops::TowerUpgradeBuilding>();
}
std::vector<Shops::Armory*> BuildingsContainer::AllArmories() const { return AllOf<Shops::Armory>(); }

// With two warehouses of the same type, the one earlier in the editor list wins.
Warehouses::Warehouse* BuildingsContainer::GetWarehouse(Money::ResourceType resourceType) const {
  for (Warehouses::Warehouse* warehouse : AllWarehouses())
    if (warehouse->ResourceType() == resourceType) return warehouse;
  return nullptr;
}

bool BuildingsContainer::TryUnlockBuilding(const Nodes::UnlockBuildingData& data, Nodes::UnlockBuildingType unlockType) {
  switch (unlockType) {
    case Nodes::UnlockBuildingType::Building:
      return data.Building && data.Building->TryUnlockBuilding(data.EnableImmediate, data.AutoEnable);
    case Nodes::UnlockBuildingType::Trigger:
      return data.Building && TryUnlockTrigger(data.Building->PurchaseTrigger(), data.EnableImmediate, data.AutoEnable);
  }
  // Reached by a value that matches neither case; one that converts to 7 gives "Actual value was
  // 7."
  throw engine::ArgumentOutOfRangeException("unlockType",
                                            "Actual value was " + std::to_string(static_cast<int>(unlockType)) + ".");
}

bool BuildingsContainer::TryUnlockTrigger(PurchaseTrigger* zone, bool enableImmediate, bool autoEnable) {
  if (zone == nullptr || zone->IsDestroying()) return false;
  const Progression::SaveKey* key = zone->SaveKey();
  // An already unlocked zone reports false, so opening a zone counts as a success only once.
  // CheckBuildingNodes starts a nested scan after each success and relies on that to come to an
  // end.
  if (key == nullptr || GameProgression::IsUnlocked(*key)) return false;
  GameProgression::SetUnlocked(*key);
  if (!zone->gameObject()->activeSelf() && autoEnable) {
    if (enableImmediate) {
      zone->CacheComponents();
      zone->transform()->SetLocalScale(zone->RegularScale());
      zone->gameObject()->SetActive(true);
    } else {
      zone->EnableTrigger();
    }
  }
  // Runs even when the zone was not shown, and after the unlocked flag is stored.
  zone->CheckForPurchased();
  return true;
}

// Buildings still locked are inactive and passed over, as is one that ShowBuilding has hidden
// until the camera arrives.
void BuildingsContainer::EnableAllBuildings() {
  for (Base::Building* building : AllBuildings())
    if (building->gameObject()->activeInHierarchy()) building->EnableBuilding();
}

void BuildingsContainer::DisableAllBuildings() {
  for (Base::Building* building : AllBuildings())
    if (building->gameObject()->activeInHierarchy()) building->DisableBuilding();
}

void BuildingsContainer::EnableAllPurchaseTriggers() {
  for (Base::Building* building : AllBuildings()) {
    PurchaseTrigger* zone = building->PurchaseTrigger();
    // A zone in demonstration was hidden on purpose; showing it here would spoil the reveal.
    if (zone == nullptr || zone->IsDestroying() || zone->InDemonstration()) continue;
    const Progression::SaveKey* key = zone->SaveKey();
    if (key == nullptr || !GameProgression::IsUnlocked(*key)) continue;
    if (!zone->gameObject()->activeSelf()) zone->EnableTrigger();
  }
}

void BuildingsContainer::DisableAllPurchaseTriggers() {
  for (Base::Building* building : AllBuildings()) {
    PurchaseTrigger* zone = building->PurchaseTrigger();
    if (zone == nullptr || zone->IsDestroying() || zone->InDemonstration()) continue;
    // Only the object is hidden and the stored flags stay, so EnableAllPurchaseTriggers can later
    // bring back the unlocked zones.
    zone->DisableTrigger();
  }
}

// Depth-first: if opening A allows B, the nested scan opens and queues B before A is queued, so
// the camera visits B first. The nested scan passes autoEnable as true whatever the outer call was
// given.
void BuildingsContainer::CheckBuildingNodes(bool enableImmediate, bool autoEnable) {
  for (Base::Building* building : AllBuildings()) {
    // Tested at each step rather than once up front, because a nested scan may have built a
    // building further down this list.
    if (building->IsUnlockedAndPurchased()) continue;
    Nodes::UnlockBuildingNode* node = building->Node();
    // The data takes autoEnable before enableImmediate, the reverse of this method's parameters;
    // both are bool, so a swap would still compile.
    if (node == nullptr || !node->TryUnlockBuilding(*this, {building, autoEnable, enableImmediate})) continue;
    // Whatever this unlock makes available opens before the walk goes on.
    CheckBuildingNodes(enableImmediate, true);
    ShowBuilding(*building);
    // A success that only opened the zone leaves TriggerDisposed false and is not reported.
    if (building->TriggerDisposed() && _analyticsService != nullptr)
      Extensions::BuildingExtensions::PushAnalytics(*building, *_analyticsService);
  }
}

void BuildingsContainer::ShowBuilding(Base::Building& building) {
  using CameraService = Core::Services::CameraService::CameraService;
  if (_objectResolver == nullptr) return;
  CameraService& cameraService = _objectResolver->Resolve<CameraService>();
  const Core::GameSettings& settings = _objectResolver->Resolve<Core::GameSettings>();
  CameraService::DemonstrationRequest request;
  engine::Transform* target = nullptr;
  engine::Vector3 targetScale;
  PurchaseTrigger* zone = building.PurchaseTrigger();
  // A disposed zone means the building itself was built, so the building is the target; otherwise
  // its newly opened zone is.
  if (building.TriggerDisposed() || zone == nullptr || zone->IsDestroying()) {
    engine::Transform* point = building.DemonstrationPoint();
    // Detached with its world position kept, so that hiding and scaling the building does not
    // affect the point the camera goes to.
    if (point) point->SetParent(nullptr, true);
    request.Transform = point ? point : building.transform();
    target = building.transform();
    targetScale = building.RegularScale();
    request.ShowTime = settings.BuildingDemonstrationTime();
    request.BlendTime = settings.BuildingDemonstrationBlendTime();
    request.Delay = settings.BuildingDemonstrationDelay();
  } else {
    zone->CacheComponents();
    request.Transform = zone->transform();
    target = zone->transform();
    targetScale = zone->RegularScale();
    request.ShowTime = settings.TriggerDemonstrationTime();
    request.BlendTime = settings.TriggerDemonstrationBlendTime();
    request.Delay = settings.TriggerDemonstrationDelay();
    // Cleared again when the scale-in completes; until then neither bulk zone switch touches this
    // zone.
    zone->SetInDemonstration(true);
  }
  // The unlock may already have started a scale-in on this target, which must stop before the
  // target is hidden.
  engine::Tween::Kill(target);
  target->gameObject()->SetActive(false);
  request.CancellationToken = building.destroyCancellationToken();
  request.CanHandleDelay = Core::Services::CameraService::HandleCallback<bool>(this, &BuildingsContainer::CanHandleDelay);
  // The camera may arrive much later, so the callbacks hold a reference and test it again instead
  // of trusting a raw pointer.
  engine::Ref<engine::Transform> targetRef(target);
  request.CameraArrived = Core::Services::CameraService::HandleCallback<void>::Bind(
      &building, [targetRef, targetScale](Base::Building&) {
        engine::Transform* t = targetRef.Get();
        if (t == nullptr) return;
        // Empty when the target carries no PurchaseTrigger, as for a plain building; the
        // completion step then has no flag to clear.
        engine::Ref<PurchaseTrigger> revealedZone(t->gameObject()->GetComponent<PurchaseTrigger>());
        Animations::AnimationShortCuts::EnableAnimation(t, targetScale, 0.4f)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([targetRef, targetScale, revealedZone] {
              if (PurchaseTrigger* z = revealedZone.Get()) z->SetInDemonstration(false);
              if (engine::Transform* shown = targetRef.Get())
                Animations::AnimationShortCuts::PopEffect(shown, targetScale, 1.1f, 0.1f, true, 2, engine::Ease::OutQuad);
            });
      });
  cameraService.AddDemonstrationRequest(std::move(request));
}

void BuildingsContainer::UnlockTowers(const TowerDefence::Towers::Tower& towerTemplate, Nodes::UnlockBuildingType unlockType) {
  const Progression::SaveKey* templateKey = towerTemplate.SaveKey();
  if (templateKey == nullptr) return;
  for (TowerDefence::Towers::Tower* tower : AllTowers()) {
    const Progression::SaveKey* key = tower->SaveKey();
    // Keys are compared by their value, not by object, and the loop does not stop at a match, so
    // several towers sharing a key are all handled.
    if (key == nullptr || key->Key() != templateKey->Key()) continue;
    PurchaseTrigger* zone = tower->PurchaseTrigger();
    // Worked out before TryUnlockBuilding, which destroys the zone.
    const bool zoneLives = zone != nullptr && !zone->IsDestroying();
    const Progression::SaveKey* zoneKey = zoneLives ? zone->SaveKey() : nullptr;
    if (zoneKey) GameProgression::SetUnlocked(*zoneKey);
    // Building with the TowerToUnlock marker builds the tower; Building without it, or Trigger
    // with or without it, goes to the zone branch.
    const bool build = unlockType == Nodes::UnlockBuildingType::Building &&
                       tower->gameObject()->GetComponent<TowerDefence::Triggers::TowerToUnlock>() != nullptr;
    if (build) {
      tower->TryUnlockBuilding(false, true);
      if (zoneKey) GameProgression::SetPurchased(*zoneKey);
    } else if ((unlockType == Nodes::UnlockBuildingType::Building || unlockType == Nodes::UnlockBuildingType::Trigger) &&
               zoneLives) {
      if (zoneKey) GameProgression::SetUnlocked(*zoneKey);
      zone->EnableTrigger();
      zone->CheckForPurchased();
    }
  }
}

}  // namespace Scripts::Buildings
