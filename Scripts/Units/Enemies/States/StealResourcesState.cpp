/*
 * Moves stock from the enemy's target container to its inventory, one unit for each firing of the
 * timer. OnRun leaves early when the container is empty; otherwise the timer calls StealResource,
 * which checks again, lets PerformStealing do the theft and decides whether the thief is done. The
 * container comes from the enemy, where FindResourcesState put it, so that state has to run first.
 * The first theft also slows the enemy and gives it a direction arrow.
 */
#include "Scripts/Units/Enemies/States/StealResourcesState.h"

#include <algorithm>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Progression/EventsHolder.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Units/Enemies/States/FindResourcesState.h"
#include "Scripts/Units/Enemies/States/RunAwayState.h"
#include "Scripts/Units/Enemies/StolenResources.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Units::Enemies::States {

StealResourcesState::StealResourcesState(EnemyUnit& enemy)
    : _enemy(&enemy), _timer([this] { StealResource(); }, kStealCooldown) {
  // Without an inventory config the capacity stays 10, and without game settings the speed
  // multiplier is 0.75.
  const Base::Configs::EnemyConfig* config = enemy.EnemyConfig();
  if (const Idler::IdlerInventoryConfig* inventory = config ? config->InventoryConfig() : nullptr)
    _capacity = inventory->GetCapacity();
  const Core::GameSettings* settings = enemy.GameSettings();
  _speedModifier =
      std::make_shared<Abilities::Modifiers::MultiplierModifier>(settings ? settings->SpeedMultiplierOnStealing() : 0.75f);
}

void StealResourcesState::OnEnter() {
  if (_enemy->InDestroying()) return;
  _timer.SetCooldown(kStealCooldown);
  UnitLookAt* lookAt = _enemy->LookAt();
  if (const Buildings::Base::ResourceContainer* container = _enemy->TargetResourceContainer()) {
    const engine::Transform* point = container->GetEnemyPointToLookAt();
    lookAt->SetTargetPosition(point ? point->position() : container->transform()->position());
  }
  lookAt->SetIsEnabled(true);
}

void StealResourcesState::OnRun() {
  const Buildings::Base::ResourceContainer* container = _enemy->TargetResourceContainer();
  const Abilities::Resource* stock = container ? container->Resource() : nullptr;
  // Checked on every run, not only when the timer fires, so a thief leaves as soon as others have
  // emptied its container instead of waiting out the cooldown.
  if ((stock == nullptr || stock->CurrentValue() <= 0) && _stealCount < _capacity) {
    _enemy->StateMachine().SetState<FindResourcesState>();
    return;
  }
  _timer.Tick(engine::Time::deltaTime());
}

void StealResourcesState::StealResource() {
  if (!_enemy->Health().IsAlive()) return;
  Buildings::Base::ResourceContainer* container = _enemy->TargetResourceContainer();
  const Abilities::Resource* stock = container ? container->Resource() : nullptr;
  // PerformStealing uses the container and its stock without null checks, so both are tested here.
  if (stock == nullptr || stock->CurrentValue() <= 0) {
    _enemy->StateMachine().SetState<FindResourcesState>();
    return;
  }
  PerformStealing(*container);
  // The steal count decides, not the inventory. With a capacity of 10, the tenth theft sends the
  // thief away.
  if (_stealCount >= _capacity) _enemy->StateMachine().SetState<RunAwayState>();
}

void StealResourcesState::PerformStealing(Buildings::Base::ResourceContainer& container) {
  // Counted before the item is placed, so a refused item uses up a steal too, and a thief whose
  // stack takes nothing more still ends up running away.
  ++_stealCount;
  Progression::EventsHolder::RaiseStealingPerformed(*_enemy);
  // The flag is never cleared, so the modifier goes in once and stays across visits. Added at each
  // theft, 0.75 would become 0.5625 after the second. The list is changed directly, so RaiseEvents
  // follows to announce the new speed.
  if (!_isModifierApplied) {
    _isModifierApplied = true;
    _enemy->Speed().SpeedModifiers().push_back(_speedModifier);
    _enemy->Speed().RaiseEvents();
  }
  // Initialize switched the visibility callbacks off; they are needed from here on, because the
  // arrow is shown and hidden by them.
  if (!_enemy->HasDirectionArrow()) {
    if (Core::Components::VisibleStatusCallbacks* status = _enemy->VisibleStatus()) status->SetEnabled(true);
    if (Markers::MarkersManager* markers = _enemy->MarkersManager())
      Extensions::UnitExtensions::AddDirectionArrow(_enemy, *markers);
  }
  if (EnemyAnimator* animator = _enemy->EnemyAnimator()) animator->AttackAnimation();
  container.Shake();
  // When no item can be made, the theft still goes on and lowers the stock; only the carried item
  // is absent.
  if (Idler::IdlerItem* item = MakeStolenItem(container)) {
    if (!_enemy->Inventory().TryPopulate(item, 1)) {
      // A full stack refuses it: the item stays the container's, not a loose one in the world. A
      // mine's shown item goes back onto its pile; a warehouse's was made for the theft.
      if (auto* mine = dynamic_cast<Buildings::Mines::Mine*>(&container)) mine->PutBack(item);
      else engine::Object::Destroy(item->gameObject());
      return;
    }
    _enemy->StolenResources().AddResource(item);
  }
  Abilities::Resource* stock = container.Resource();
  // Reached only if the item was accepted or there was none, so a refusal leaves the stock as it
  // was. The clamp turns a stock of 0.4 into 0 instead of -0.6.
  stock->SetCurrentValue(std::max(0.0f, stock->CurrentValue() - 1));
  if (const UI::UiPlayerResources* displays = _enemy->UiPlayerResources())
    if (UI::UiPlayerResourceDisplay* display = displays->GetDisplay(container.ResourceType())) display->Blink();
}

Idler::IdlerItem* StealResourcesState::MakeStolenItem(Buildings::Base::ResourceContainer& container) const {
  // A mine hands over its top shown item; the stock is lowered below, as for a warehouse.
  if (auto* mine = dynamic_cast<Buildings::Mines::Mine*>(&container))
    if (Idler::IdlerItem* shown = mine->Get(false)) {
      // A tween still running on the shown item would keep moving it after the thief has taken it.
      engine::Tween::Kill(shown->transform());
      return shown;
    }
  Idler::IdlerItem* itemTemplate = container.GetIdlerItemTemplate();
  if (itemTemplate == nullptr) return nullptr;
  const engine::Transform* spawnPoint = container.GetIdlerItemSpawnPoint();
  const engine::Vector3 origin = spawnPoint ? spawnPoint->position() : container.transform()->position();
  // The item starts one unit above and two along z from the spawn point: (5, 0, 3) gives (5, 1,
  // 5).
  return engine::Instantiate(itemTemplate, origin + engine::Vector3(0, 1, 2), engine::Quaternion::identity);
}

}  // namespace Scripts::Units::Enemies::States
