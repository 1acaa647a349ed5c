/*
 * Runs a mine from its stored record to the items piled in its view. CreateResource loads the
 * record and picks the level config, and OnResourceContainerInitialized then restores the stock,
 * builds the view and subscribes to stock changes. After that the stock is the single source of
 * truth: production, the pick-up zone and thieves change it, and CheckForMaxResources answers each
 * change by updating the full flag, the pile and the animation. Code that changes the stock
 * therefore need not touch the pile, except that an item taken with Get must leave the pile before
 * the stock goes down.
 */
#include "Scripts/Buildings/Mines/Mine.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::Buildings::Mines {

using Progression::GameProgression;

// Unset entries come back as null rather than being skipped, so index i still means level i + 1.
std::vector<MineConfig*> Mine::Levels() const {
  std::vector<MineConfig*> levels;
  levels.reserve(_mineLevels.size());
  for (const engine::Ref<MineConfig>& level : _mineLevels) levels.push_back(level.Get());
  return levels;
}

MineView* Mine::View() const { return _view.Get(); }

Units::Enemies::EnemyArrivalPoints* Mine::GetEnemyArrivalPoints() const {
  const MineView* view = _view.Get();
  return view ? view->EnemyArrivalPoints() : nullptr;
}

engine::Transform* Mine::GetEnemyPointToLookAt() const {
  const MineView* view = _view.Get();
  return view ? view->PointForEnemyLookAt() : nullptr;
}

Idler::IdlerItem* Mine::GetIdlerItemTemplate() const {
  const MineConfig* config = _currentConfig.Get();
  return config ? config->MiningItem() : nullptr;
}

// Null when the view, its zone or the zone's point is not set; SyncShownItems then starts new
// items at the mine's own position.
engine::Transform* Mine::GetIdlerItemSpawnPoint() const {
  const MineView* view = _view.Get();
  const MineTrigger* zone = view ? view->Trigger() : nullptr;
  return zone ? zone->ItemSpawnPoint() : nullptr;
}

std::unique_ptr<Abilities::Resource> Mine::CreateResource() {
  if (const Progression::SaveKey* key = SaveKey()) {
    _saveData = GameProgression::LoadData<MineSaveData>(*key);
    // SaveData writes only when this is set, so a record that was not loaded is not overwritten
    // with defaults.
    _hasSaveData = true;
  }
  // A record from older content may name a level the mine no longer has.
  const int levels = std::max(GetMaxLevel(), 1);
  // With three levels, a stored 5 becomes 3 and a stored 0 becomes 1. With no levels at all the
  // range is taken as 1..1 and the warning is left out, as the missing config is reported below.
  if (_saveData.Level < 1 || _saveData.Level > levels) {
    if (!_mineLevels.empty())
      engine::Debug::LogWarning("Mine '" + name() + "': stored level " + std::to_string(_saveData.Level) +
                                    " is outside 1.." + std::to_string(levels) + "; using the nearest",
                                this);
    _saveData.Level = std::clamp(_saveData.Level, 1, levels);
  }
  // Levels count from 1 and the vector from 0: level 2 is entry 1.
  if (!_mineLevels.empty()) _currentConfig = _mineLevels[static_cast<size_t>(_saveData.Level - 1)];
  const MineConfig* config = _currentConfig.Get();
  if (config == nullptr) {
    engine::Debug::LogError("Mine '" + name() + "' has no level config; it produces nothing", this);
    // With a maximum of 0 the mine counts as full from the start, so its timer does not run.
    return std::make_unique<Abilities::Resource>(0.0f, 0.0f);
  }
  return std::make_unique<Abilities::Resource>(config->ResourceSettings());
}

// The order matters: the stock is restored and shown before the subscription, so the restored
// items appear in their slots at once instead of jumping in as new ones.
void Mine::OnResourceContainerInitialized() {
  const MineConfig* config = _currentConfig.Get();
  _getResourceTimer = Core::Components::Timer([this] { Add(); }, config ? config->Cooldown() : 1.0f);
  Resource()->SetCurrentValue(static_cast<float>(std::max(_saveData.Received, 0)));
  Setup(_currentConfig.Get());
  SyncShownItems(true);
  // Worked out by hand because nothing is subscribed yet; without it a mine restored at capacity
  // would go on ticking.
  _isMineFull = Resource()->CurrentValue() >= Resource()->MaxValue();
  _stockChanged = Resource()->ValueChanged.Subscribe(this, &Mine::CheckForMaxResources);
  _canMining = true;
  SetAnimationActive();
}

// Used for the first set-up and for each level gained. Resetting the timer drops the progress
// towards the next unit, which then takes one whole cool-down of the new level.
void Mine::Setup(MineConfig* config) {
  _currentConfig = config;
  if (config != nullptr) {
    Resource()->SetMaxValue(config->ResourceSettings().MaxValue());
    _getResourceTimer.Reset();
    _getResourceTimer.SetCooldown(config->Cooldown());
  }
  UpdateView();
  // Comes after UpdateView because the pick-up zone is part of the view just created under this
  // transform, and it would miss its mine otherwise.
  for (IMineAssignable* assignable : GetComponentsInChildren<IMineAssignable>(true)) assignable->Assign(this);
}

// The view is made once: a mine that rises from level 1 to 2 keeps the view it has, and only
// capacity and cool-down change.
void Mine::UpdateView() {
  if (_view) return;
  const MineConfig* config = _currentConfig.Get();
  MineView* viewTemplate = config ? config->ViewTemplate() : nullptr;
  if (viewTemplate == nullptr) {
    if (config != nullptr) engine::Debug::LogError("Mine '" + name() + "' has no view template; it shows nothing", this);
    return;
  }
  engine::IObjectResolver* resolver = ObjectResolver();
  MineView* view =
      resolver ? resolver->Instantiate(viewTemplate, transform()) : engine::Instantiate(viewTemplate, transform());
  _view = view;
  view->Setup(this, resolver);
  // Taken before any shake can have turned the part, so ShakeView has a true rest rotation to pass
  // on.
  if (engine::Transform* toBounce = view->ToBounceOnStealing()) _regularToBounceRotation = toBounce->localRotation();
}

// The shared template for the resource type comes first; the level's own item is the fallback when
// there is no resolver or no shared template.
Idler::IdlerItem* Mine::ItemTemplate() const {
  if (engine::IObjectResolver* resolver = ObjectResolver())
    if (Idler::IdlerItem* item = resolver->Resolve<Core::GameSettings>().ResourceTemplates().GetTemplate(ResourceType()))
      return item;
  return GetIdlerItemTemplate();
}

// Compares occupied slots with min(whole units in stock, slots) and makes up the difference. With
// a stock of 7, 5 slots and 3 items shown, it adds 2.
void Mine::SyncShownItems(bool immediate) {
  MineView* view = _view.Get();
  Core::Stack::Stack<Idler::IdlerItem>* stack = view ? view->Stack() : nullptr;
  if (stack == nullptr) return;
  int shown = 0;
  for (const auto& slot : stack->Slots())
    if (slot.HasItem()) ++shown;
  const int wanted = std::min(static_cast<int>(std::trunc(Resource()->CurrentValue())),
                              static_cast<int>(stack->Slots().size()));
  for (; shown > wanted; --shown)
    if (Idler::IdlerItem* surplus = stack->Get()) engine::Object::Destroy(surplus->gameObject());
  Idler::IdlerItem* itemTemplate = ItemTemplate();
  if (itemTemplate == nullptr) return;
  const engine::Transform* spawnPoint = GetIdlerItemSpawnPoint();
  for (; shown < wanted; ++shown) {
    const engine::Vector3 origin = spawnPoint && !immediate ? spawnPoint->position() : transform()->position();
    Idler::IdlerItem* item = engine::Instantiate(itemTemplate, origin, engine::Quaternion::identity);
    // A refused item has no slot to sit in, so it is destroyed and the filling ends.
    if (!stack->Add(item)) {
      engine::Object::Destroy(item->gameObject());
      return;
    }
    if (engine::Collider* collider = item->Collider()) collider->SetEnabled(false);
    item->SetAnimate(false);
    item->SetCanBeDestroyedAutomatically(false);
    engine::Transform* itemTransform = item->transform();
    if (immediate) {
      itemTransform->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
      continue;
    }
    // An item may be taken or destroyed within this half second, so both tweens are linked to its
    // object.
    engine::Tween::LocalJump(itemTransform, engine::Vector3::zero, 2, 1, 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(item->gameObject());
    engine::Tween::LocalRotate(itemTransform, engine::Vector3::zero, 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(item->gameObject());
  }
}

void Mine::Add() {
  Abilities::Resource* stock = Resource();
  if (stock == nullptr || stock->CurrentValue() >= stock->MaxValue()) return;
  // The stock's change shows the new unit (CheckForMaxResources).
  stock->SetCurrentValue(stock->CurrentValue() + 1);
  // Reached only past the capacity check, so a call that produces nothing leaves no ledger entry.
  Money::EconomyLedger::Note(Money::EconomyFlow::Created, ResourceType(), 1, "production", GetInstanceID());
}

// Everything is checked before the pile is touched, so a null result means neither pile nor stock
// has changed.
Idler::IdlerItem* Mine::Get(bool autoSpendResource) {
  Abilities::Resource* stock = Resource();
  MineView* view = _view.Get();
  Core::Stack::Stack<Idler::IdlerItem>* stack = view ? view->Stack() : nullptr;
  if (stock == nullptr || stock->CurrentValue() <= 0 || stack == nullptr || !stack->HasBusySlot()) return nullptr;
  Idler::IdlerItem* item = stack->Get();
  // The item is out of the pile before the stock drops, so the sync finds the right count. With 5
  // slots and a stock of 7, 4 items remain against a stock of 6, and one new item flies in.
  // Lowering the stock first could make the sync destroy the top item itself.
  if (autoSpendResource) stock->SetCurrentValue(stock->CurrentValue() - 1);
  return item;
}

void Mine::PutBack(Idler::IdlerItem* item) {
  MineView* view = _view.Get();
  Core::Stack::Stack<Idler::IdlerItem>* stack = view ? view->Stack() : nullptr;
  if (item == nullptr) return;
  // A tween still running would go on moving the item after it is set into its slot.
  engine::Tween::Kill(item->transform());
  if (stack != nullptr && stack->Add(item)) {
    item->transform()->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    return;
  }
  engine::Object::Destroy(item->gameObject());
}

// Time does not build up while the mine is stopped or full: the first unit afterwards takes a
// whole cool-down.
void Mine::OnUpdate(float deltaTime) {
  if (_canMining && !_isMineFull) _getResourceTimer.Tick(deltaTime);
  else _getResourceTimer.Reset();
}

void Mine::CheckForMaxResources(float) {
  _isMineFull = Resource()->CurrentValue() >= Resource()->MaxValue();
  SyncShownItems(false);
  SetAnimationActive();
}

void Mine::SetAnimationActive() {
  if (const MineView* view = _view.Get())
    if (engine::Animator* animator = view->Animator())
      animator->SetBool(Animations::AnimatorHashes::Mining, _canMining && !_isMineFull);
}

void Mine::StartMining() {
  _canMining = true;
  SetAnimationActive();
}

void Mine::StopMining() {
  _canMining = false;
  SetAnimationActive();
}

void Mine::UpLevel() {
  // At the top level next equals the current level, and with no levels it is 0; both leave by the
  // check below.
  const int next = std::min(_saveData.Level + 1, GetMaxLevel());
  if (next == _saveData.Level || next < 1) return;
  _saveData.Level = next;
  if (const Progression::SaveKey* key = SaveKey()) GameProgression::SetLevel(*key, next);
  Setup(_mineLevels[static_cast<size_t>(next - 1)].Get());
  // The record is the mine's level: store it now, not at the next pause.
  SaveData();
}

void Mine::EnableBuilding() {
  _canMining = true;
  SetAnimationActive();
  if (MineView* view = _view.Get())
    if (MineTrigger* zone = view->Trigger()) zone->EnableTrigger();
}

// Closes the pick-up zone as well as halting production, whereas StopMining leaves the zone open.
void Mine::DisableBuilding() {
  _canMining = false;
  SetAnimationActive();
  if (MineView* view = _view.Get())
    if (MineTrigger* zone = view->Trigger()) zone->DisableTrigger();
}

void Mine::SaveData() {
  const Progression::SaveKey* key = SaveKey();
  if (!_hasSaveData || key == nullptr || Resource() == nullptr) return;
  _saveData.Received = static_cast<int>(std::trunc(Resource()->CurrentValue()));
  GameProgression::SaveData(*key, _saveData);
}

// The subscription calls back into this mine, so it must end before the mine is gone.
void Mine::OnDestroyOverride() { _stockChanged.Disconnect(); }

void Mine::ShakeView(const Animations::ShakeSettings& settings) {
  const MineView* view = _view.Get();
  ShakeFromRest(view ? view->ToBounceOnStealing() : nullptr, _regularToBounceRotation, settings);
}

// Returns the first problem found, or an empty string. Entries are reported from 0 but levels from
// 1.
std::string Mine::Validate() const {
  if (!SaveKey()) return "Mine has no '_saveKey': its level and stock could not be stored";
  if (_mineLevels.empty()) return "Mine has no '_mineLevels'";
  for (size_t i = 0; i < _mineLevels.size(); ++i) {
    const MineConfig* config = _mineLevels[i].Get();
    if (config == nullptr) return "Mine '_mineLevels' entry " + std::to_string(i) + " is not set";
    if (config->ResourceSettings().MaxValue() <= 0)
      return "Mine level " + std::to_string(i + 1) + " ('" + config->name() + "') has a capacity of 0";
    if (config->Cooldown() <= 0)
      return "Mine level " + std::to_string(i + 1) + " ('" + config->name() + "') has a cool-down of 0";
  }
  if (_mineLevels.front()->ViewTemplate() == nullptr) return "Mine level 1 has no '_viewTemplate'";
  return {};
}

}  // namespace Scripts::Buildings::Mines
