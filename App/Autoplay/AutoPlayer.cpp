/*
 * Plays the game on the hero's behalf: once per Tick it either presses a button in an open window,
 * fights, or pursues one idle goal, and it acts on the game through UI clicks and a scripted
 * joystick. In the idle state ChooseIdleGoal tries possible jobs in order of priority and the
 * first that fits records itself through SetGoal. GoalStillHolds then measures progress on later
 * ticks, and a false result leads to a new choice, after which Steer walks towards the goal's
 * point. Tick has to come first, because it sets the clock that the timers compare against and
 * checks the hero, which the methods below it use without a check.
 */
#include "Autoplay/AutoPlayer.h"

#include "Autoplay/SceneIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiDriver.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Mines/MineTrigger.h"
#include "Scripts/Buildings/Shops/ShopTriggers.h"
#include "Scripts/Buildings/Trash/Trash.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseTrigger.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/TowerDefence/Triggers/BuildTowerTrigger.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseBuildingCallback.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiMessageWindow.h"
#include "Scripts/UI/UiTemporaryUpgradeButton.h"
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/UI/Upgrades/UiUpgradeButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeTabButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/Upgrade.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/Weapon.h"

namespace app::autoplay {

using Scripts::Money::ResourceType;
using Scripts::TowerDefence::Triggers::PurchaseTrigger;

namespace {

// The types that are looked for among carried and loose items; Crystals are left out and are
// handled apart wherever costs are compared. The order matters to TryPickUpNearby, which takes
// wood in range before gold, even when the gold is nearer.
constexpr ResourceType kStored[] = {ResourceType::Wood, ResourceType::Gold, ResourceType::Berries};
// A goal that has made no progress for this long is given up.
constexpr double kNoProgressSeconds = 2.0;
// Caps a goal even while it makes progress. ChooseIdleGoal may then pick the same job again, with
// its timers started afresh.
constexpr double kMaxGoalSeconds = 40.0;

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  return v;
}

// Height is ignored, so a target above or below the hero counts as reached once he stands under or
// over it.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) { return Flat(b - a).magnitude(); }

// Accepts null, so the result of a lookup can be passed in directly. An inactive parent hides the
// component too.
bool Shown(const engine::Component* component) {
  return component != nullptr && component->gameObject()->activeInHierarchy();
}

// The zone can still be paid into: placed, shown, with a cost left.
bool Open(const PurchaseTrigger& zone) {
  // The test for Initialized comes first, so cost rows are read only from a zone that is set up. A
  // zone in demonstration counts as closed however much it still costs.
  if (!zone.Initialized() || !Shown(&zone) || zone.InDemonstration()) return false;
  for (const auto& row : zone.PurchaseData().CostDataList())
    if (row.Amount() > 0) return true;
  return false;
}

// Units of different resources weigh the same: 30 wood and 5 gold give 35. This sum is what
// "cheapest" means when zones are compared, and its change is how GoalStillHolds sees that a
// payment arrives.
int RemainingTotal(const PurchaseTrigger& zone) {
  int total = 0;
  for (const auto& row : zone.PurchaseData().CostDataList()) total += row.Amount();
  return total;
}

// Sums over rows, so a type listed twice is counted in full, and a type that is not listed gives
// 0.
int RemainingOf(const PurchaseTrigger& zone, ResourceType type) {
  int total = 0;
  for (const auto& row : zone.PurchaseData().CostDataList())
    if (row.ResourceType() == type) total += row.Amount();
  return total;
}

// Where to stand in a zone: the middle of its collider when it has one (zones are often offset from
// their object), else the object itself.
engine::Vector3 ZonePoint(const engine::Component& zone) {
  if (const auto* collider = zone.GetComponent<engine::Collider>(); collider && collider->enabled()) {
    const engine::Bounds bounds = collider->bounds();
    if (bounds.extents.x >= 0 && bounds.extents.z >= 0) return Flat(bounds.center);
  }
  return Flat(zone.transform()->position());
}

bool Pressable(const engine::Button* button) {
  return button != nullptr && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world, SceneIndex& scene) : _world(world), _scene(scene) {}

// Looked up anew on each call rather than kept, so no pointer to the hero outlives a tick here.
// The result can be null, which Tick rules out before it calls the rest.
Scripts::Units::Player::PlayerUnit* AutoPlayer::Hero() {
  return _scene.First<Scripts::Units::Player::PlayerUnit>();
}

void AutoPlayer::Tick(double time) {
  _now = time;
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  const auto* scope = _scene.First<Scripts::Core::GameBootstrapper>();
  if (hero == nullptr || scope == nullptr || scope->container() == nullptr) return;
  // Windows go before everything else, and the shop is looked at only when no upgrade or message
  // window took the tick. Fight and Steer are skipped then, so the joystick has to be zeroed here.
  if (PressWindowButtons() || UseShopWindow()) {
    StandStill();
    return;
  }
  const auto state = scope->container()->Resolve<Scripts::Levels::Game>().CurrentState();
  if (state != Scripts::Levels::Game::State::Idle) {
    // Latches: once a siege has been seen it stays true, and TryStartWave drops its long wait for
    // the first one.
    _sawSiege = _sawSiege || state == Scripts::Levels::Game::State::Siege;
    _wasIdle = false;
    Fight();
    return;
  }
  if (!_wasIdle) {
    // Runs on the first idle tick after another state. The idle clock restarts here, since the
    // waits in TryStartWave are measured from it, and a goal from before the fight is dropped
    // because its target and timers are stale.
    _wasIdle = true;
    _idleSince = time;
    _goal = Goal::None;
  }
  if (_goal == Goal::None || _goal == Goal::Fight || !GoalStillHolds()) ChooseIdleGoal();
  Steer();
}

// Makes at most one click per call and returns true while a window needs the hero to wait. Upgrade
// windows are told by IsOpened, message windows by a button that can be pressed.
bool AutoPlayer::PressWindowButtons() {
  for (Scripts::UI::UiTemporaryUpgradesWindow* window : _scene.All<Scripts::UI::UiTemporaryUpgradesWindow>()) {
    if (!window->IsOpened()) continue;
    std::vector<Scripts::UI::UiTemporaryUpgradeButton*> offers;
    for (Scripts::UI::UiTemporaryUpgradeButton* offer : window->UpgradeButtons())
      if (offer && Pressable(offer->Button())) offers.push_back(offer);
    if (offers.empty()) return true;  // still opening
    // Takes the offers in turn instead of judging them: with three offers and a counter of 4 the
    // index is 1. The counter moves on even if the click fails, so the next tick tries another
    // offer.
    Scripts::UI::UiTemporaryUpgradeButton* chosen = offers[static_cast<size_t>(_upgradeChoice++) % offers.size()];
    const std::string title = chosen->Title() ? chosen->Title()->text() : chosen->name();
    if (engine::UiDriver::Click(chosen->Button()) && onPressed) onPressed("temporary upgrade taken: " + title);
    return true;
  }
  for (Scripts::UI::UiMessageWindow* window : _scene.All<Scripts::UI::UiMessageWindow>()) {
    engine::Button* button = window->Button();
    if (!Pressable(button)) continue;
    const std::string title = window->MessageTitle() ? window->MessageTitle()->text() : window->name();
    const std::string label = window->ButtonTitle() ? window->ButtonTitle()->text() : std::string("button");
    if (engine::UiDriver::Click(button) && onPressed) onPressed("pressed \"" + label + "\" on \"" + title + "\"");
    return true;
  }
  return false;
}

// A small state machine spread over ticks, one step every half second. An even _shopStep selects
// item _shopStep / 2 and an odd one buys it, staying there while the upgrade button can be
// pressed. With two items: step 0 selects the first, step 1 buys it until that is no longer
// possible, steps 2 and 3 do the same for the second, and at 4 the next tab is due.
bool AutoPlayer::UseShopWindow() {
  for (Scripts::UI::Upgrades::UiUpgradeWindow* window : _scene.All<Scripts::UI::Upgrades::UiUpgradeWindow>()) {
    if (!window->IsOpened()) continue;
    // Still reports true during the pause, so that Tick keeps the hero standing and does not go on
    // to choose a goal with the window open.
    if (_now < _nextShopPress) return true;
    _nextShopPress = _now + 0.5;
    std::vector<Scripts::UI::Upgrades::UiUpgradeButton*> items;
    for (auto* item : window->GetComponentsInChildren<Scripts::UI::Upgrades::UiUpgradeButton>())
      if (Pressable(item->Button())) items.push_back(item);
    if (_shopStep < items.size() * 2) {
      Scripts::UI::Upgrades::UiUpgradeButton* item = items[_shopStep / 2];
      if (_shopStep % 2 == 0) {
        engine::UiDriver::Click(item->Button());
      } else if (Pressable(window->UpgradeButton()) && window->CurrentUpgrade()) {
        Scripts::UI::Upgrades::Upgrade& upgrade = *window->CurrentUpgrade();
        if (onBuying) onBuying(upgrade);
        if (engine::UiDriver::Click(window->UpgradeButton()) && onPressed) onPressed("shop: bought " + upgrade.name());
        // The same item again: levels go on while they are affordable.
        return true;
      }
      ++_shopStep;
      return true;
    }
    _shopStep = 0;
    const std::vector<Scripts::UI::Upgrades::UiUpgradeTabButton*> tabs = window->TabButtons();
    // Incremented before use, so tab 0 is never clicked: the round starts with whatever the window
    // shows on opening. With three tabs, 1 and 2 are clicked and then 3 fails the size test, which
    // leads to closing. A missing or unpressable tab ends the round early as well.
    if (++_shopTab < tabs.size() && tabs[_shopTab] && Pressable(tabs[_shopTab]->Button())) {
      engine::UiDriver::Click(tabs[_shopTab]->Button());
      return true;
    }
    _shopTab = 0;
    if (engine::UiDriver::Click(window->CloseButton()) && onPressed) onPressed("shop: closed " + window->name());
    return true;
  }
  return false;
}

namespace {

// A template because the scene returns a differently typed list for each trigger class; the
// pointers are converted to the common Component base so that callers can treat the shops alike.
template <class Source>
void AddShops(std::vector<engine::Component*>& shops, const Source& found) {
  for (auto* shop : found) shops.push_back(shop);
}

}  // namespace

// The order here is also the visiting order, since TryVisitShop takes the first shop that is due.
std::vector<engine::Component*> AutoPlayer::ShopEntries() {
  std::vector<engine::Component*> shops;
  AddShops(shops, _scene.All<Scripts::Buildings::Shops::ArmoryTrigger>());
  AddShops(shops, _scene.All<Scripts::Buildings::Shops::TowerUpgradeBuildingTrigger>());
  AddShops(shops, _scene.All<Scripts::Buildings::Shops::MinionsUpgradeBuildingTrigger>());
  AddShops(shops, _scene.All<Scripts::Buildings::Shops::PlayerUpgradeBuildingTrigger>());
  return shops;
}

// Climbs from each shop trigger towards the root, so a trigger matches when it sits on the
// building's own object or anywhere below it. Null means the building has no shop entry, and
// ReadFocus then leaves its shop empty.
engine::Component* AutoPlayer::ShopEntryOf(const Scripts::Buildings::Base::Building& building) {
  for (engine::Component* shop : ShopEntries())
    for (const engine::Transform* at = shop->transform(); at != nullptr; at = at->parent())
      if (at == building.transform()) return shop;
  return nullptr;
}

// With a shop given, considers that one alone and allows a return after a quarter of the usual
// interval; with null, takes the first shop that is due. Without crystals it refuses at once,
// before a visit is recorded.
bool AutoPlayer::TryVisitShop(engine::Component* only) {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  if (hero->Resources().Crystals().Value() <= 0) return false;
  for (engine::Component* shop : ShopEntries()) {
    if (only != nullptr && shop != only) continue;
    // Prices are in stock too, which grows: each shop again a while after the last visit.
    engine::Ref<engine::Component> ref(shop);
    auto visited = std::find_if(_shopsVisited.begin(), _shopsVisited.end(), [&](const auto& v) { return v.first == ref; });
    const double revisit = only ? kShopRevisitSeconds / 4 : kShopRevisitSeconds;
    if (!Shown(shop) || (visited != _shopsVisited.end() && _now - visited->second < revisit)) continue;
    // Stamped when the goal is set, not on arrival, so a shop the hero fails to reach also waits
    // out the interval instead of being chosen again straight away.
    if (visited != _shopsVisited.end()) visited->second = _now;
    else _shopsVisited.emplace_back(ref, _now);
    // UseShopWindow keeps its place in these two between ticks; a visit that broke off midway
    // would otherwise make the next one start in the middle.
    _shopTab = 0;
    _shopStep = 0;
    SetGoal(Goal::Shop, shop, ZonePoint(*shop), 0.3f, "visit a shop");
    return true;
  }
  return false;
}

// Works without SetGoal or timers, as target and direction are found again on each tick outside
// the idle state. With no enemy in sight the best distance stays at its maximum, which also passes
// the test that allows experience to be fetched.
void AutoPlayer::Fight() {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  const engine::Vector3 at = hero->transform()->position();
  const Scripts::Units::EnemyUnit* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const engine::Ref<Scripts::Units::EnemyUnit>& ref : Scripts::Units::EnemyUnit::AllEnemies()) {
    const Scripts::Units::EnemyUnit* enemy = ref.Get();
    if (enemy == nullptr || !Shown(enemy)) continue;
    const float distance = FlatDistance(at, enemy->transform()->position());
    if (distance < best) best = distance, nearest = enemy;
  }
  _goal = Goal::Fight;
  _goalName = nearest ? "fight" : "wait for enemies";
  // Experience lying near, with nobody close: taken, for the level-up choice.
  const Scripts::Pickups::Pickup* pickup = nullptr;
  // Starts at the search radius, so a pickup 6 or more away is never taken. With the nearest enemy
  // at 9 and a pickup at 4 the hero fetches the pickup; with the enemy at 5 he ignores it and
  // closes in on the enemy.
  float nearestPickup = 6.0f;
  if (best > 6.0f)
    for (const engine::Ref<Scripts::Pickups::Pickup>& ref : Scripts::Pickups::Pickup::AllPickups())
      if (const Scripts::Pickups::Pickup* candidate = ref.Get(); candidate && Shown(candidate)) {
        const float distance = FlatDistance(at, candidate->transform()->position());
        if (distance < nearestPickup) nearestPickup = distance, pickup = candidate;
      }
  if (pickup) {
    _goalName = "pick up experience";
    WalkTo(pickup->transform()->position(), 0.2f);
    return;
  }
  if (nearest == nullptr) {
    StandStill();
    return;
  }
  // Close enough for the weapon to find him; standing lets it aim and fire.
  WalkTo(nearest->transform()->position(), 3.0f);
}

// Starts the goal's clocks together with its target, so that no time from the previous goal counts
// against the new one. The target may be null, as for Rest. The flag _payingFromWallets is not
// touched, so callers that choose PayIn set it themselves.
void AutoPlayer::SetGoal(Goal goal, engine::Component* target, const engine::Vector3& point, float within,
                         const char* name) {
  _goal = goal;
  _target = engine::Ref<engine::Component>(target);
  _point = point;
  _within = within;
  _goalSince = _now;
  _lastProgress = _now;
  // A value no real measurement is expected to have, so the first mark GoalStillHolds takes
  // differs from it and counts as progress.
  _progressMark = std::numeric_limits<int>::min();
  _goalName = name;
}

// Climbs from the marker's target to the root and keeps the first component found of each kind, so
// the one closest to the target wins. Without a marker target the result is empty.
AutoPlayer::Focus AutoPlayer::ReadFocus() {
  Focus focus;
  const Scripts::Units::Player::PlayerMarker* marker = Hero()->Marker();
  if (marker == nullptr || !marker->HasTarget()) return focus;
  focus.target = marker->Target();
  // What the target is tells what the step wants; the marker may sit on a child of it.
  for (engine::Transform* at = focus.target; at != nullptr; at = at->parent()) {
    if (!focus.wave) focus.wave = at->GetComponent<Scripts::TowerDefence::Triggers::TowerDefenceTrigger>();
    if (!focus.zone) focus.zone = at->GetComponent<PurchaseTrigger>();
    if (!focus.store) focus.store = at->GetComponent<Scripts::Buildings::Warehouses::Warehouse>();
    if (!focus.source) focus.source = at->GetComponent<Scripts::Sources::Source>();
    // A building: its pad while it is not built, else its shop's entry.
    if (const auto* building = at->GetComponent<Scripts::Buildings::Base::Building>(); building && !focus.zone && !focus.shop) {
      if (!building->IsUnlockedAndPurchased()) focus.zone = building->PurchaseTrigger();
      else focus.shop = ShopEntryOf(*building);
    }
  }
  // A zone that cannot be paid into is dropped after the climb. If nothing else was recognised,
  // ChooseIdleGoal then treats the target as a mere place to walk to.
  if (focus.zone && !Open(*focus.zone)) focus.zone = nullptr;
  return focus;
}

// Finds the pad by what it will build: the callback on the same object must name a Trash building.
// A callback without a building is passed over, because dynamic_cast of null gives null. Once a
// trash trigger exists, the answer is null.
PurchaseTrigger* AutoPlayer::TrashPad() {
  // Loot that no store takes ends up in the stack; without a trash it fills for good.
  if (!_scene.All<Scripts::Buildings::Trash::TrashTrigger>().empty()) return nullptr;
  for (PurchaseTrigger* zone : _scene.All<PurchaseTrigger>())
    if (const auto* bought = zone->GetComponent<Scripts::TowerDefence::Triggers::PurchaseBuildingCallback>();
        bought && dynamic_cast<Scripts::Buildings::Trash::Trash*>(bought->Building()) && Open(*zone))
      return zone;
  return nullptr;
}

// The order of the attempts is the priority, and the first that succeeds has already called
// SetGoal. Rest at the end catches the case where none does, so a goal is set on each way out.
void AutoPlayer::ChooseIdleGoal() {
  _goal = Goal::None;
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  // The tutorial's target first: what it is says what to do, else being there is what it asks.
  const Focus focus = ReadFocus();
  // Both values are written before the attempts below, which read them: the tutorial's zone may be
  // paid from the reserve, and the hoarded type is kept out of other payments. The type is held as
  // an int so that -1 can mean none.
  _focusZone = engine::Ref<PurchaseTrigger>(focus.zone);
  _hoard = focus.store ? static_cast<int>(focus.store->ResourceType()) : -1;
  const bool understood = focus.wave || focus.zone || focus.store || focus.source || focus.shop;
  if (focus.shop && TryVisitShop(focus.shop)) return;
  // A place where the hero has already stood in vain is not chosen again while it remains the last
  // one recorded; otherwise this goal would keep returning and block the work below.
  if (focus.target && !understood && _questVisited.Get() != focus.target) {
    SetGoal(Goal::Quest, focus.target, focus.target->position(), 1.0f, "follow the tutorial");
    return;
  }
  if (TryPickUpNearby()) return;
  if (TryUnloadOrPay()) return;
  if (focus.zone) {
    // A single unit of one needed resource is enough to go. The gathering below is therefore
    // reached only when the wallets hold nothing towards the rows still open.
    if (CanContribute(*focus.zone)) {
      SetGoal(Goal::PayIn, focus.zone, ZonePoint(*focus.zone), 0.3f, "pay in for the tutorial");
      _payingFromWallets = true;
      return;
    }
    for (const auto& row : focus.zone->PurchaseData().CostDataList())
      if (row.Amount() > 0 && row.ResourceType() != ResourceType::Crystals && TryGather(row.ResourceType())) return;
  }
  if (focus.store && TryGather(focus.store->ResourceType())) return;
  if (focus.source && TryGather(focus.source->ResourceType())) return;
  if (PurchaseTrigger* trash = TrashPad(); trash && _hoard < 0 && CanContribute(*trash)) {
    SetGoal(Goal::PayIn, trash, ZonePoint(*trash), 0.3f, "buy the trash");
    // Marking the pad as the focus zone makes GoalStillHolds skip its reserve check, so the trash
    // may be paid for down to the last unit. The next choice of a goal overwrites the mark.
    _focusZone = engine::Ref<PurchaseTrigger>(trash);
    _payingFromWallets = true;
    return;
  }
  if (TryBuildTower()) return;
  if (TryPayFromWallets()) return;
  if (TryVisitShop()) return;
  // Asked for a wave by the tutorial: once nothing is left to buy and the stores are ready.
  if (TryStartWave(focus.wave != nullptr)) return;
  if (TryGather()) return;
  // The radius hardly matters, since Steer stands still for Rest. GoalStillHolds ends it after a
  // second, so new work is noticed soon.
  SetGoal(Goal::Rest, nullptr, hero->transform()->position(), 100.0f, "rest");
}

bool AutoPlayer::TryPickUpNearby() {
  // What lies around expires: take it before carrying the rest away.
  for (ResourceType type : kStored)
    if (TryPickUpLoose(type, 6.0f)) return true;
  return false;
}

// Chooses the nearest usable item of the type strictly inside the radius. A free slot and a place
// to bring the item are required first, so the hero does not fill up with things he cannot get rid
// of.
bool AutoPlayer::TryPickUpLoose(ResourceType type, float radius) {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  if (!hero->Inventory().HasEmptySlot() || !CanPlace(type)) return false;
  const engine::Vector3 at = hero->transform()->position();
  Scripts::Idler::IdlerItem* item = nullptr;
  float best = radius;
  for (const engine::Ref<Scripts::Idler::IdlerItem>& ref : Scripts::Idler::IdlerItem::AllItems()) {
    Scripts::Idler::IdlerItem* candidate = ref.Get();
    if (!candidate || candidate->Spent() || !candidate->Animate() || candidate->ResourceType() != type) continue;
    if (!candidate->Collider() || !candidate->Collider()->enabled()) continue;
    const float distance = FlatDistance(at, candidate->transform()->position());
    if (distance < best) best = distance, item = candidate;
  }
  if (item == nullptr) return false;
  SetGoal(Goal::Loose, item, item->transform()->position(), 0.3f, "pick up");
  return true;
}

// Tries the places for carried items in a fixed order: the tutorial's zone, a store with room, the
// open zone with the least left to pay, a build spot, and last the trash, which is used only when
// no slot is free.
bool AutoPlayer::TryUnloadOrPay() {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  const Scripts::Idler::IdlerInventory& carried = hero->Inventory();
  if (carried.GetBusySlotsCount() == 0) return false;
  auto wants = [&](const PurchaseTrigger& zone) {
    if (!Open(zone)) return false;
    // The hoarded type never makes a zone wanted, so items of that type go on to the store the
    // tutorial asks to fill.
    for (ResourceType type : kStored)
      if (static_cast<int>(type) != _hoard && carried.HasItem(type) && RemainingOf(zone, type) > 0) return true;
    return false;
  };
  // The tutorial's zone first; else into the stores, where the stock buys what matters most; a zone
  // takes what no store has room for.
  if (PurchaseTrigger* focus = _focusZone.Get(); focus && wants(*focus)) {
    SetGoal(Goal::PayIn, focus, ZonePoint(*focus), 0.3f, "pay carried items in");
    // With this false, GoalStillHolds ends the goal as soon as none of the carried items is
    // wanted, before the zone draws on the stock.
    _payingFromWallets = false;
    return true;
  }
  for (auto* drop : _scene.All<Scripts::Buildings::Warehouses::WarehouseTrigger>()) {
    const auto* warehouse = drop->AssignedWarehouse();
    if (warehouse == nullptr || !Shown(drop) || warehouse->Resource() == nullptr) continue;
    const auto* stock = warehouse->Resource();
    if (!carried.HasItem(warehouse->ResourceType()) || stock->CurrentValue() >= stock->MaxValue()) continue;
    SetGoal(Goal::Unload, drop, ZonePoint(*drop), 0.3f, "unload");
    return true;
  }
  PurchaseTrigger* zone = nullptr;
  for (PurchaseTrigger* candidate : _scene.All<PurchaseTrigger>())
    if (wants(*candidate) && (zone == nullptr || RemainingTotal(*candidate) < RemainingTotal(*zone))) zone = candidate;
  if (zone) {
    SetGoal(Goal::PayIn, zone, ZonePoint(*zone), 0.3f, "pay carried items in");
    _payingFromWallets = false;
    return true;
  }
  for (ResourceType type : kStored)
    if (auto* spot = carried.HasItem(type) ? SpotWanting(type) : nullptr) {
      SetGoal(Goal::BuildSpot, spot, ZonePoint(*spot), 0.3f, "call the tower variants");
      return true;
    }
  // A full stack of what nothing takes is thrown away, so that gathering can go on.
  if (carried.HasEmptySlot()) return false;
  for (auto* trash : _scene.All<Scripts::Buildings::Trash::TrashTrigger>()) {
    SetGoal(Goal::Unload, trash, ZonePoint(*trash), 0.3f, "throw away");
    return true;
  }
  return false;
}

// Asks whether one more item would find a place beyond those already carried. A store at 18 of 20
// says yes while one is carried, as 18 + 1 < 20, and no with two. Each store and zone is compared
// on its own with the whole carried amount.
bool AutoPlayer::CanPlace(ResourceType type) {
  const Scripts::Idler::IdlerInventory& carried = Hero()->Inventory();
  for (auto* warehouse : _scene.All<Scripts::Buildings::Warehouses::Warehouse>())
    if (const auto* stock = warehouse->Resource();
        stock && warehouse->ResourceType() == type && stock->CurrentValue() + static_cast<float>(carried.GetItemsCount(type)) < stock->MaxValue())
      return true;
  for (const PurchaseTrigger* zone : _scene.All<PurchaseTrigger>())
    if (Open(*zone) && RemainingOf(*zone, type) > carried.GetItemsCount(type)) return true;
  return SpotWanting(type) != nullptr;
}

// Does not ask for the variants to be open, since they are hidden until the hero stands at the
// spot. The price must exceed what is held: with 3 carried, a variant needing 5 counts and one
// needing 3 does not.
Scripts::TowerDefence::Triggers::BuildTowerTrigger* AutoPlayer::SpotWanting(ResourceType type) {
  // A build spot's variants take their price while it shows them.
  const int held = Hero()->Inventory().GetItemsCount(type);
  for (auto* spot : _scene.All<Scripts::TowerDefence::Triggers::BuildTowerTrigger>()) {
    if (spot->gameObject()->IsDestroying()) continue;
    for (auto* variant : spot->PurchaseTowerTriggers())
      if (const PurchaseTrigger* zone = variant ? variant->GetComponent<PurchaseTrigger>() : nullptr;
          zone && zone->Initialized() && RemainingOf(*zone, type) > held)
        return spot;
  }
  return nullptr;
}

bool AutoPlayer::TryPayFromWallets() {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  PurchaseTrigger* zone = nullptr;
  for (PurchaseTrigger* candidate : _scene.All<PurchaseTrigger>()) {
    if (!Open(*candidate)) continue;
    // Paid in packets, so it is worth going when every row can be covered from the wallets now,
    // keeping a reserve for the thieves to find (an empty base loses the level), and leaving alone
    // what the tutorial asks to store.
    bool covered = true;
    for (const auto& row : candidate->PurchaseData().CostDataList()) {
      // A settled row has to be skipped, because the test below would still demand the reserve for
      // it, or reject the zone if it is of the hoarded type.
      if (row.Amount() == 0) continue;
      const bool stored = row.ResourceType() != ResourceType::Crystals;
      covered = covered && static_cast<int>(row.ResourceType()) != _hoard &&
                hero->Resources().HasResource(row.ResourceType(), row.Amount() + (stored ? kReserve : 0));
    }
    if (covered && (zone == nullptr || RemainingTotal(*candidate) < RemainingTotal(*zone))) zone = candidate;
  }
  if (zone == nullptr) return false;
  SetGoal(Goal::PayIn, zone, ZonePoint(*zone), 0.3f, "pay in");
  _payingFromWallets = true;
  return true;
}

// Only brings the hero to the spot; paying is left to TryPayFromWallets once the variants are
// open. A spot with an open variant is therefore passed over, or this goal would be chosen over
// and over and the payment never reached.
bool AutoPlayer::TryBuildTower() {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  for (auto* spot : _scene.All<Scripts::TowerDefence::Triggers::BuildTowerTrigger>()) {
    if (!Shown(spot) || spot->gameObject()->IsDestroying()) continue;
    // Its variants show only while the hero stands at it: go there when one of them is affordable.
    bool affordable = false, shown = false;
    for (auto* variant : spot->PurchaseTowerTriggers()) {
      const PurchaseTrigger* zone = variant ? variant->GetComponent<PurchaseTrigger>() : nullptr;
      if (zone == nullptr || !zone->Initialized()) continue;
      shown = shown || Open(*zone);
      bool covered = true;
      for (const auto& row : zone->PurchaseData().CostDataList())
        covered = covered && (row.Amount() == 0 || hero->Resources().HasResource(row.ResourceType(), row.Amount() + kReserve));
      affordable = affordable || covered;
    }
    if (!affordable || shown) continue;
    SetGoal(Goal::BuildSpot, spot, ZonePoint(*spot), 0.3f, "call the tower variants");
    return true;
  }
  return false;
}

// A much lower bar than in TryPayFromWallets: one unit towards one open row, with no regard for
// the reserve.
bool AutoPlayer::CanContribute(const PurchaseTrigger& zone) {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  for (const auto& row : zone.PurchaseData().CostDataList())
    if (row.Amount() > 0 && hero->Resources().HasResource(row.ResourceType(), 1)) return true;
  return false;
}

bool AutoPlayer::TryStartWave(bool asked) {
  // Once the tutorial is over, sieges come while the base stays idle: the first is waited for.
  const double buildUp = !_sawSiege && Scripts::Progression::GameProgression::IsTutorialCompleted() ? kSiegeWaitSeconds
                         : asked                                                                   ? 0
                                                                                                   : kBuildUpSeconds;
  if (_now - _idleSince < buildUp || _now < _nextWaveTry) return false;
  // Thieves take stock: go when the stores are well filled, or when waiting longer gains nothing.
  float stock = 0, room = 0;
  for (auto* container : _scene.All<Scripts::Buildings::Base::ResourceContainer>())
    if (const auto* held = container->Resource()) stock += held->CurrentValue(), room += held->MaxValue();
  // With room for 200 in total, a stock of 110 is below the 120 needed, so the hero waits until
  // the longer limit has passed. With no containers both sums are 0 and the test does not hold him
  // back.
  if (stock < 0.6f * room && _now - _idleSince < std::max(buildUp, kLongestBuildUpSeconds)) return false;
  for (auto* zone : _scene.All<Scripts::TowerDefence::Triggers::TowerDefenceTrigger>()) {
    if (!zone->IsActive() || !Shown(zone)) continue;
    SetGoal(Goal::StartWave, zone, ZonePoint(*zone), 0.3f, "start a wave");
    return true;
  }
  return false;
}

// A row counts as lacking until the wallets hold its amount plus the reserve, so gathering aims at
// the same level that TryPayFromWallets asks for. If a type cannot be gathered, the next row or
// zone is tried.
bool AutoPlayer::TryGather() {
  // What the cheapest open zone still needs beyond the wallets, else what the emptiest store lacks.
  // Zones cheapest first, each with what the stores lack of its price (and of the reserve).
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  std::vector<const PurchaseTrigger*> zones;
  for (const PurchaseTrigger* zone : _scene.All<PurchaseTrigger>())
    if (Open(*zone)) zones.push_back(zone);
  std::stable_sort(zones.begin(), zones.end(),
                   [](const PurchaseTrigger* a, const PurchaseTrigger* b) { return RemainingTotal(*a) < RemainingTotal(*b); });
  for (const PurchaseTrigger* zone : zones)
    for (const auto& row : zone->PurchaseData().CostDataList())
      if (row.Amount() > 0 && row.ResourceType() != ResourceType::Crystals &&
          !hero->Resources().HasResource(row.ResourceType(), row.Amount() + kReserve) && TryGather(row.ResourceType()))
        return true;
  // Pairs the fill level with the type, and the emptiest store comes first: 5 of 50 gives 0.1 and
  // goes before 30 of 40 at 0.75. Full stores are left out, and the divisor is at least 1.
  std::vector<std::pair<float, ResourceType>> byRoom;
  for (auto* warehouse : _scene.All<Scripts::Buildings::Warehouses::Warehouse>())
    if (const auto* stock = warehouse->Resource(); stock && stock->CurrentValue() < stock->MaxValue())
      byRoom.emplace_back(stock->CurrentValue() / std::max(1.0f, stock->MaxValue()), warehouse->ResourceType());
  std::stable_sort(byRoom.begin(), byRoom.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [fill, type] : byRoom)
    if (TryGather(type)) return true;
  return false;
}

// Looks for loose items within 15, then a mine with at least one unit ready, then a source. Mines
// are taken in scene order, sources by distance. False means that no goal was set, so the caller
// can try another type.
bool AutoPlayer::TryGather(ResourceType type) {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  // Only what can be put somewhere: a stack full of what nothing takes stops all gathering.
  if (!hero->Inventory().HasEmptySlot() || !CanPlace(type)) return false;
  // Loose items first: they expire.
  if (TryPickUpLoose(type, 15.0f)) return true;
  for (auto* pickUp : _scene.All<Scripts::Buildings::Mines::MineTrigger>()) {
    const auto* mine = pickUp->AssignedMine();
    if (!mine || !Shown(pickUp) || mine->ResourceType() != type || !mine->Resource() || mine->Resource()->CurrentValue() < 1)
      continue;
    SetGoal(Goal::Mine, pickUp, ZonePoint(*pickUp), 0.3f, "take from the mine");
    return true;
  }
  const engine::Vector3 at = hero->transform()->position();
  Scripts::Sources::Source* source = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Scripts::Sources::Source* candidate : _scene.All<Scripts::Sources::Source>()) {
    if (candidate->ResourceType() != type || !candidate->IsUnlocked() || !candidate->CanHit() || !Shown(candidate)) continue;
    const float distance = FlatDistance(at, candidate->transform()->position());
    if (distance < best) best = distance, source = candidate;
  }
  if (source == nullptr) return false;
  // In front of it, on the side he comes from, within striking distance.
  const engine::Vector3 centre = source->transform()->position();
  engine::Vector3 away = Flat(at - centre);
  // If the hero stands on the centre there is no direction to normalise, so a fixed side is used.
  away = away.magnitude() > 0.001f ? away.normalized() : engine::Vector3(0, 0, -1);
  // Half the radius, at most 1.4: a radius of 2 gives 1.0 and a radius of 4 gives 1.4. For a hero
  // at x = 5 and a source of radius 2 at the origin, the goal point is x = 1.
  const float reach = std::min(1.4f, source->Radius() * 0.5f);
  SetGoal(Goal::Source, source, centre + away * reach, 0.25f, "gather");
  return true;
}

// False makes Tick choose anew. Some goals are decided within their case; the others record a
// number in mark and leave the switch for the shared stall test. A target that no longer exists
// comes back as null, and the casts below turn that into false.
bool AutoPlayer::GoalStillHolds() {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  if (_now - _goalSince > kMaxGoalSeconds) return false;
  engine::Component* target = _target.Get();
  // Zones may still be growing into place (a building's scale-in): stand where they are now.
  if (target && (_goal == Goal::PayIn || _goal == Goal::Unload || _goal == Goal::Mine || _goal == Goal::StartWave ||
                 _goal == Goal::Shop || _goal == Goal::BuildSpot))
    _point = ZonePoint(*target);
  const bool arrived = FlatDistance(hero->transform()->position(), _point) <= _within;
  int mark = 0;
  switch (_goal) {
    case Goal::Quest: {
      const auto* marker = hero->Marker();
      if (!marker || !marker->HasTarget() || marker->Target() != target) return false;
      if (!arrived) return true;
      if (_now - _lastProgress > kNoProgressSeconds) {
        // Remembered so that ChooseIdleGoal passes this target over and gets on with other work
        // while the marker still points there.
        _questVisited = engine::Ref<engine::Transform>(marker->Target());
        return false;
      }
      return true;
    }
    case Goal::PayIn: {
      auto* zone = dynamic_cast<PurchaseTrigger*>(target);
      if (!zone || !Open(*zone)) return false;
      if (!_payingFromWallets) {
        // Came with carried items: gone once the zone wants none of them, before it starts on the stock.
        bool wanted = false;
        for (ResourceType type : kStored)
          wanted = wanted || (hero->Inventory().HasItem(type) && RemainingOf(*zone, type) > 0);
        if (!wanted) return false;
      } else if (zone != _focusZone.Get()) {
        // Outside the focus zone, payment stops when a stored resource that is still owed is down
        // to the reserve. Asking for one more than the reserve means a unit can be paid without
        // going below it; crystals have no reserve.
        for (const auto& row : zone->PurchaseData().CostDataList())
          if (row.Amount() > 0 && row.ResourceType() != ResourceType::Crystals &&
              !hero->Resources().HasResource(row.ResourceType(), kReserve + 1))
            return false;
      }
      mark = RemainingTotal(*zone);
      break;
    }
    case Goal::Unload:
      if (!target || hero->Inventory().GetBusySlotsCount() == 0) return false;
      // For a store, the goal ends once none of its type is carried, even if other slots are busy.
      // The trash is not a WarehouseTrigger, so the cast gives null and the hero stays while slots
      // remain busy.
      if (auto* drop = dynamic_cast<Scripts::Buildings::Warehouses::WarehouseTrigger*>(target);
          drop && drop->AssignedWarehouse() && !hero->Inventory().HasItem(drop->AssignedWarehouse()->ResourceType()))
        return false;
      mark = hero->Inventory().GetBusySlotsCount();
      break;
    case Goal::Mine:
      if (!target || !hero->Inventory().HasEmptySlot()) return false;
      if (const auto* pickUp = dynamic_cast<Scripts::Buildings::Mines::MineTrigger*>(target);
          !pickUp || !pickUp->AssignedMine() || !CanPlace(pickUp->AssignedMine()->ResourceType()))
        return false;
      mark = hero->Inventory().GetBusySlotsCount();
      break;
    case Goal::Loose: {
      const auto* item = dynamic_cast<Scripts::Idler::IdlerItem*>(target);
      if (!item || !item->Animate() || item->Spent() || !hero->Inventory().HasEmptySlot() || !CanPlace(item->ResourceType()))
        return false;
      // The item may move, so the point follows it. This case returns on its own limit of 6
      // seconds and never reaches the stall test.
      _point = item->transform()->position();
      return _now - _goalSince < 6;
    }
    case Goal::Source: {
      const auto* source = dynamic_cast<Scripts::Sources::Source*>(target);
      if (!source || !source->CanHit() || !hero->Inventory().HasEmptySlot() || !CanPlace(source->ResourceType())) return false;
      mark = source->HitCount();
      break;
    }
    case Goal::StartWave: {
      const auto* zone = dynamic_cast<Scripts::TowerDefence::Triggers::TowerDefenceTrigger*>(target);
      if (!zone || !zone->IsActive() || !Shown(zone)) return false;
      // A ring that does not fill (held by a demonstration, or no way in) is tried again later.
      mark = static_cast<int>(zone->ElapsedTime() * 100) + (zone->Filled() ? 1000000 : 0);
      // Sets the back-off before the stall test below drops the goal at the same limit of 4
      // seconds; without it TryStartWave could choose the same ring again at once. The mark counts
      // hundredths of a second, so 1.23 gives 123, and filling adds a large step.
      if (_now - _lastProgress > 4.0) _nextWaveTry = _now + 20;
      break;
    }
    case Goal::BuildSpot: {
      // Done once its variants stand open (the zones take over), or given up.
      const auto* spot = dynamic_cast<Scripts::TowerDefence::Triggers::BuildTowerTrigger*>(target);
      if (!spot) return false;
      for (auto* variant : spot->PurchaseTowerTriggers())
        if (const PurchaseTrigger* zone = variant ? variant->GetComponent<PurchaseTrigger>() : nullptr; zone && Open(*zone))
          return false;
      return _now - _goalSince < 8;
    }
    case Goal::Shop:
      // Done once the window it opened has been used and closed (or it never opened).
      return target && !arrived ? true : _now - _lastProgress <= kNoProgressSeconds;
    case Goal::Rest:
      return _now - _goalSince < 1;
    case Goal::None:
    case Goal::Fight:
      return false;
  }
  // Walking counts as progress, so the stall clock really starts on arrival. If a zone still lacks
  // 12 and the hero stands there while that stays unchanged, the goal ends once more than 2
  // seconds have passed.
  if (mark != _progressMark || !arrived) {
    _progressMark = mark;
    _lastProgress = _now;
  }
  const double patience = _goal == Goal::Source ? 4.0 : _goal == Goal::StartWave ? 4.0 : kNoProgressSeconds;
  return _now - _lastProgress <= patience;
}

void AutoPlayer::Steer() {
  if (_goal == Goal::None || _goal == Goal::Rest) {
    StandStill();
    return;
  }
  WalkTo(_point, _within);
}

void AutoPlayer::StandStill() { _world.Service<engine::InputState>().SetScriptedJoystick(engine::Vector2::zero); }

// Called again on each tick that needs movement, heading straight for the point with no path
// search; obstacles are dealt with by the sidestep alone.
void AutoPlayer::WalkTo(const engine::Vector3& point, float within) {
  Scripts::Units::Player::PlayerUnit* hero = Hero();
  const engine::Vector3 at = hero->transform()->position();
  engine::Vector3 offset = Flat(point - at);
  if (offset.magnitude() <= within) {
    StandStill();
    // Reset while standing at the point, so that the time spent there is not taken for being stuck
    // when the next walk begins.
    _lastMoveCheck = _now;
    _lastPosition = at;
    return;
  }
  // Stuck against something: a short sidestep, alternating sides.
  if (_now - _lastMoveCheck >= 1.0) {
    // Less than 0.2 of movement since the last check, at least a second ago, counts as stuck. A
    // detour that is still running is not restarted.
    if (FlatDistance(at, _lastPosition) < 0.2f && _now >= _detourUntil) {
      _detourUntil = _now + 0.6;
      ++_detours;
    }
    _lastMoveCheck = _now;
    _lastPosition = at;
  }
  engine::Vector3 direction = offset.normalized();
  if (_now < _detourUntil) {
    const float side = (_detours % 2 == 0) ? 1.0f : -1.0f;
    // Turns the direction by a right angle on the ground: for (1, 0, 0) an even count gives (0, 0,
    // 1) and an odd one (0, 0, -1). A sidestep that fails is thus followed by one to the other
    // side.
    direction = engine::Vector3(-direction.z * side, 0, direction.x * side);
  }
  // World x and z become the stick's two axes. The vector has length 1, so the stick is fully
  // tilted whatever the distance, and stopping depends on the radius test above.
  _world.Service<engine::InputState>().SetScriptedJoystick({direction.x, direction.z});
}

}  // namespace app::autoplay
