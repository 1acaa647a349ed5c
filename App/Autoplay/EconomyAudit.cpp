/*
 * Checks that resources are neither made nor lost outside the ledger: what was held at the start,
 * plus what was created, less what was consumed or lost, must equal what a walk through the scene
 * finds. Start takes the baseline and subscribes to the ledger, whose entries then feed running
 * totals. AfterFrame matches shop charges to purchases and times items on their way, while Check
 * recounts the scene and tests zones, ranges and item places. Both do nothing until Start has run.
 * Broken rules are collected as text and do not stop the run.
 */
#include "Autoplay/EconomyAudit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Autoplay/PlayLog.h"
#include "Autoplay/SceneIndex.h"
#include "Engine/Core/World.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Stack/Stack.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Progression/PlayerData.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/Weapon.h"

namespace app::autoplay {

using Scripts::Money::EconomyEntry;
using Scripts::Money::EconomyFlow;
using Scripts::Money::ResourceType;
using Scripts::TowerDefence::Triggers::PurchaseTrigger;

const char* ResourceName(ResourceType type) {
  switch (type) {
    case ResourceType::Crystals: return "Crystals";
    case ResourceType::Wood: return "Wood";
    case ResourceType::Gold: return "Gold";
    case ResourceType::Berries: return "Berries";
  }
  return "?";
}

namespace {

// A type outside the range is booked under index 0, which keeps array accesses in bounds. Ledger
// entries and scene counts both go through here, so they book it alike.
size_t Index(ResourceType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < EconomyAudit::kTypes ? static_cast<size_t>(i) : 0;
}

// Tells how many slots hold each item. At adds both maps, so an item in one carrier's slot and in
// one mine's pile comes to 2.
struct Places {
  std::unordered_map<int, int> slotted;  // item id -> carriers' slots holding it
  std::unordered_map<int, int> piled;    // a mine's shown items are its stock's picture
  int At(int id) const {
    const auto s = slotted.find(id);
    const auto p = piled.find(id);
    return (s == slotted.end() ? 0 : s->second) + (p == piled.end() ? 0 : p->second);
  }
};

// Counts occurrences instead of keeping a set, so that an item held by two carriers shows as 2 and
// CheckPlaces can report it.
Places FindPlaces(SceneIndex& scene) {
  Places places;
  auto countSlots = [&](const Scripts::Idler::IdlerInventory& inventory) {
    for (const auto& slot : inventory.Slots())
      if (const auto* item = slot.Item()) ++places.slotted[item->GetInstanceID()];
  };
  if (auto* hero = scene.First<Scripts::Units::Player::PlayerUnit>(true)) countSlots(hero->Inventory());
  for (const engine::Ref<Scripts::Units::EnemyUnit>& enemy : Scripts::Units::EnemyUnit::AllEnemies())
    if (enemy) countSlots(enemy->Inventory());
  for (Scripts::Minions::Minion* minion : scene.All<Scripts::Minions::Minion>(true))
    countSlots(minion->Inventory());
  for (Scripts::Buildings::Mines::Mine* mine : scene.All<Scripts::Buildings::Mines::Mine>(true))
    if (const auto* view = mine->View(); view && view->Stack())
      for (const auto& slot : view->Stack()->Slots())
        if (const auto* item = slot.Item()) ++places.piled[item->GetInstanceID()];
  return places;
}

}  // namespace

EconomyAudit::EconomyAudit(engine::World& world, SceneIndex& scene) : _world(world), _scene(scene) {}

void EconomyAudit::Start(double time) {
  _now = time;
  // Observed just before subscribing, with no game code run in between, so an amount is not
  // counted both as restored and as a ledger entry.
  const Holdings held = Observe();
  for (size_t t = 0; t < kTypes; ++t) _restored[t] = held.Total(t);
  _noted = _world.Service<Scripts::Money::EconomyLedger>().Noted.Subscribe(
      [this](const EconomyEntry& entry) { OnNoted(entry); });
  FindZones();
  _started = true;
}

// Adds the entry to the running totals, then looks at its rule: refunds and payments are matched
// to a zone by site, which is compared with the trigger's instance id, and charges are held
// against shop purchases.
void EconomyAudit::OnNoted(const EconomyEntry& entry) {
  const size_t t = Index(entry.type);
  switch (entry.flow) {
    case EconomyFlow::Created:
      _created[t] += entry.amount;
      if (entry.rule == "refund")
        if (auto zone = _zoneBySite.find(entry.site); zone != _zoneBySite.end()) _zones[zone->second].refunded = true;
      break;
    case EconomyFlow::Consumed:
      _consumed[t] += entry.amount;
      if (entry.rule == "payment") {
        // A payment can arrive before FindZones has registered its zone; it then waits in
        // _unseenPayments under the site's id.
        if (auto zone = _zoneBySite.find(entry.site); zone != _zoneBySite.end())
          _zones[zone->second].paidSinceSeen[t] += entry.amount;
        else
          _unseenPayments[entry.site][t] += entry.amount;
      }
      // Counts rows, not purchases: a price in two resources may come as two rows, so AfterFrame
      // asks just whether there was one.
      if (entry.rule == "charge") ++_shopChargesThisFrame;
      break;
    case EconomyFlow::Lost:
      _lost[t] += entry.amount;
      break;
  }
}

// Records and carries on, so one check can report several broken rules. A single entry is enough
// for Autoplay::Failed.
void EconomyAudit::Fail(double time, const std::string& rule, const std::string& numbers) {
  _violations.push_back("audit violation at " + PlayLog::Fixed(time) + " s: " + rule + ": " + numbers);
}

// Rows of the same type add up: 3 and 2 wood give 5. Types without a row stay 0.
std::array<int, EconomyAudit::kTypes> EconomyAudit::Remaining(const PurchaseTrigger& zone) {
  std::array<int, kTypes> remaining{};
  for (const auto& row : zone.PurchaseData().CostDataList()) remaining[Index(row.ResourceType())] += row.Amount();
  return remaining;
}

// Registers initialised zones that are not yet known. Entries stay after their trigger is gone,
// since _zoneBySite and the purchase handlers address zones by index.
void EconomyAudit::FindZones() {
  for (PurchaseTrigger* trigger : _scene.All<PurchaseTrigger>(true)) {
    if (!trigger->Initialized() || _zoneBySite.count(trigger->GetInstanceID())) continue;
    Zone zone;
    zone.trigger = engine::Ref<PurchaseTrigger>(trigger);
    zone.remaining = zone.remainingWhenSeen = Remaining(*trigger);
    // What it was paid before it was seen (it became initialised this frame) is part of what it fell by.
    if (auto early = _unseenPayments.find(trigger->GetInstanceID()); early != _unseenPayments.end()) {
      // Adding the early payments back restores the cost from before them. With 6 left and 4
      // already paid, remainingWhenSeen becomes 10 and paidSinceSeen 4, so CheckZones finds a fall
      // of 4 matched by 4 paid.
      for (size_t t = 0; t < kTypes; ++t) zone.remainingWhenSeen[t] += early->second[t];
      zone.paidSinceSeen = early->second;
      _unseenPayments.erase(early);
    }
    // A zone already paid when first seen has used up its one arrival at zero, so a later arrival
    // is reported.
    const bool paid = std::all_of(zone.remaining.begin(), zone.remaining.end(), [](int v) { return v == 0; });
    zone.zeroes = paid ? 1 : 0;
    const size_t index = _zones.size();
    _zoneBySite[trigger->GetInstanceID()] = index;
    _zones.push_back(std::move(zone));
    // The handler keeps the index, not a reference, because _zones may move its elements as it
    // grows.
    _zones.back().purchased = trigger->Purchased.Subscribe([this, index] { ++_zones[index].purchases; });
  }
}

// Counts what the scene holds, with an item under one heading at most. Items in a mine's pile are
// left out because the mine's stock already includes them; spent items are left out too.
EconomyAudit::Holdings EconomyAudit::Observe() {
  Holdings held;
  for (Scripts::Buildings::Base::ResourceContainer* container :
       _scene.All<Scripts::Buildings::Base::ResourceContainer>(true))
    if (const auto* stock = container->Resource())
      held.stock[Index(container->ResourceType())] += static_cast<int>(stock->CurrentValue());
  if (auto* hero = _scene.First<Scripts::Units::Player::PlayerUnit>(true))
    held.stock[Index(ResourceType::Crystals)] += hero->Resources().Crystals().Value();

  const Places places = FindPlaces(_scene);
  for (const engine::Ref<Scripts::Idler::IdlerItem>& ref : Scripts::Idler::IdlerItem::AllItems()) {
    const Scripts::Idler::IdlerItem* item = ref.Get();
    if (item == nullptr || item->Spent() || places.piled.count(item->GetInstanceID())) continue;
    const size_t t = Index(item->ResourceType());
    // The slot test comes first, so an animate item in a slot counts as carried, not loose.
    if (places.slotted.count(item->GetInstanceID())) ++held.carried[t];
    else if (item->Animate()) ++held.loose[t];
    else ++held.flying[t];
  }
  return held;
}

// FindZones goes first so that CheckZones covers new zones with their early payments credited. A
// failure in one check does not hold back the next.
void EconomyAudit::Check(double time) {
  if (!_started) return;
  _now = time;
  ++_checks;
  FindZones();
  CheckConservation(time);
  CheckZones(time);
  CheckRanges(time);
  CheckPlaces(time);
}

void EconomyAudit::CheckConservation(double time) {
  const Holdings held = Observe();
  for (size_t t = 0; t < kTypes; ++t) {
    // With 10 restored, 5 created, 3 consumed and 1 lost, 11 must be held; 10 would be reported.
    // The totals are not corrected afterwards, so a lasting gap is reported at each check.
    const int expected = _restored[t] + _created[t] - _consumed[t] - _lost[t];
    if (held.Total(t) == expected) continue;
    Fail(time, std::string(ResourceName(static_cast<ResourceType>(t))) + " is not accounted for",
         "held " + std::to_string(held.Total(t)) + " (stock " + std::to_string(held.stock[t]) + ", carried " +
             std::to_string(held.carried[t]) + ", loose " + std::to_string(held.loose[t]) + ", on the way " +
             std::to_string(held.flying[t]) + "), expected " + std::to_string(expected) + " (restored " +
             std::to_string(_restored[t]) + " + created " + std::to_string(_created[t]) + " - consumed " +
             std::to_string(_consumed[t]) + " - lost " + std::to_string(_lost[t]) + ")");
  }
}

void EconomyAudit::CheckZones(double time) {
  for (Zone& zone : _zones) {
    const PurchaseTrigger* trigger = zone.trigger.Get();
    if (trigger == nullptr) continue;
    const std::string name = trigger->name();
    const std::array<int, kTypes> now = Remaining(*trigger);
    // A refund may raise the cost again. The flag is not cleared, so both cost comparisons stay
    // off for that zone from then on.
    if (!zone.refunded) {
      for (size_t t = 0; t < kTypes; ++t) {
        if (now[t] > zone.remaining[t])
          Fail(time, "the remaining cost of " + name + " rose",
               std::string(ResourceName(static_cast<ResourceType>(t))) + " " + std::to_string(zone.remaining[t]) +
                   " -> " + std::to_string(now[t]));
        // Measured from the first sighting, not from the last check: a cost first seen at 10 and
        // now at 4 needs exactly 6 paid.
        if (zone.remainingWhenSeen[t] - now[t] != zone.paidSinceSeen[t])
          Fail(time, name + " was not charged exactly what its cost fell by",
               std::string(ResourceName(static_cast<ResourceType>(t))) + " fell " +
                   std::to_string(zone.remainingWhenSeen[t] - now[t]) + ", paid " + std::to_string(zone.paidSinceSeen[t]));
      }
    }
    const bool wasPaid = std::all_of(zone.remaining.begin(), zone.remaining.end(), [](int v) { return v == 0; });
    const bool isPaid = std::all_of(now.begin(), now.end(), [](int v) { return v == 0; });
    // Counts changes from unpaid to paid, not checks spent at zero: the increment is reached only
    // when both tests before it hold.
    if (isPaid && !wasPaid && ++zone.zeroes > 1)
      Fail(time, "the remaining cost of " + name + " reached zero again", std::to_string(zone.zeroes) + " times");
    if (zone.purchases > 1) Fail(time, name + " was bought more than once", std::to_string(zone.purchases) + " times");
    // Has to follow the comparisons above, which need the values of the previous check.
    zone.remaining = now;
  }
}

// Holds stored levels, counters and stocks against their limits. Upgrade levels start at 1, while
// the current game level is an index from 0.
void EconomyAudit::CheckRanges(double time) {
  const auto* scope = _scene.First<Scripts::Core::GameBootstrapper>(true);
  if (scope && scope->container()) {
    using Scripts::Progression::GameProgression;
    const auto& settings = scope->container()->Resolve<Scripts::Core::GameSettings>();
    const auto& levels = settings.AllLevels();
    const int current = GameProgression::CurrentGameLevel();
    if (!levels.empty() && (current < 0 || current >= static_cast<int>(levels.size())))
      Fail(time, "the current level is out of range", std::to_string(current) + " of " + std::to_string(levels.size()));
    // With no weapon selected there is nothing to find, so the search starts out satisfied.
    bool selectedKnown = !GameProgression::HasSelectedWeapon();
    std::vector<engine::Ref<Scripts::Weapons::Weapon>> weapons = settings.AllPlayerWeapons();
    // Added so that the default weapon counts as known even if the list lacks it; if it is listed
    // too, it is merely checked twice.
    weapons.emplace_back(settings.DefaultWeaponTemplate());
    for (const engine::Ref<Scripts::Weapons::Weapon>& weapon : weapons) {
      const Scripts::Progression::SaveKey* key = weapon ? weapon->SaveKey() : nullptr;
      if (key == nullptr) continue;
      selectedKnown = selectedKnown || key->Key() == GameProgression::CurrentWeaponKey();
      const int level = GameProgression::GetLevel(*key);
      // A weapon with an empty level table may still be at level 1, so the limit is at least 1.
      const int most = std::max(1, static_cast<int>(weapon->Levels().size()));
      if (level < 1 || level > most)
        Fail(time, "the level of weapon " + key->Key() + " is out of range",
             std::to_string(level) + " of " + std::to_string(most));
    }
    if (!selectedKnown)
      Fail(time, "the selected weapon is none of the weapons", "'" + GameProgression::CurrentWeaponKey() + "'");
  }
  if (const int passed = Scripts::Progression::GameProgression::PassedLevelsCount(); passed < 0)
    Fail(time, "the passed-level counter is negative", std::to_string(passed));
  for (auto* container : _scene.All<Scripts::Buildings::Base::ResourceContainer>(true)) {
    const int level = container->GetCurrentLevel();
    if (level < 1 || level > container->GetMaxLevel())
      Fail(time, "the level of " + container->name() + " is out of range",
           std::to_string(level) + " of " + std::to_string(container->GetMaxLevel()));
    if (const auto* stock = container->Resource();
        stock && (stock->CurrentValue() < 0 || stock->CurrentValue() > stock->MaxValue()))
      Fail(time, "the stock of " + container->name() + " is out of range",
           PlayLog::Fixed(stock->CurrentValue()) + " of " + PlayLog::Fixed(stock->MaxValue()));
  }
  // A tower variant's stored level (shared by its placed towers), each worker's and the hero's levels.
  for (auto* tower : _scene.All<Scripts::TowerDefence::Towers::Tower>(true)) {
    const Scripts::Progression::SaveKey* key = tower->SaveKey();
    if (key == nullptr) continue;
    const int level = Scripts::Progression::GameProgression::GetLevel(*key);
    const int most = std::max(1, static_cast<int>(tower->Levels().size()));
    if (level < 1 || level > most)
      Fail(time, "the level of tower " + key->Key() + " is out of range", std::to_string(level) + " of " + std::to_string(most));
  }
  for (auto* worker : _scene.All<Scripts::Minions::Minion>(true)) {
    // Without a config, level 1 is the one level accepted.
    const auto* config = worker->MinionConfig();
    const int most = config ? static_cast<int>(config->Levels().size()) : 1;
    if (worker->CurrentLevelId() < 1 || worker->CurrentLevelId() > most)
      Fail(time, "the level of " + worker->name() + " is out of range",
           std::to_string(worker->CurrentLevelId()) + " of " + std::to_string(most));
  }
  if (auto* hero = _scene.First<Scripts::Units::Player::PlayerUnit>(true)) {
    if (hero->Resources().Crystals().Value() < 0)
      Fail(time, "the crystals are negative", std::to_string(hero->Resources().Crystals().Value()));
    const Scripts::Progression::PlayerData& data = hero->PlayerData();
    if (data.CurrentSpeedLevel() < 1 || data.CurrentSpeedLevel() > std::max(1, data.GetMaxSpeedLevel()))
      Fail(time, "the hero's speed level is out of range",
           std::to_string(data.CurrentSpeedLevel()) + " of " + std::to_string(data.GetMaxSpeedLevel()));
    if (data.CurrentInventoryLevel() < 1 || data.CurrentInventoryLevel() > std::max(1, data.GetMaxInventoryLevel()))
      Fail(time, "the hero's stack level is out of range",
           std::to_string(data.CurrentInventoryLevel()) + " of " + std::to_string(data.GetMaxInventoryLevel()));
  }
}

void EconomyAudit::CheckPlaces(double time) {
  const Places places = FindPlaces(_scene);
  const auto& items = Scripts::Idler::IdlerItem::AllItems();
  for (const engine::Ref<Scripts::Idler::IdlerItem>& ref : items) {
    const Scripts::Idler::IdlerItem* item = ref.Get();
    if (item == nullptr) continue;
    const int id = item->GetInstanceID();
    const int slots = places.At(id);
    // Two slots are wrong in any state. One slot is wrong only if the item is also loose, that is,
    // animate and not spent.
    if (slots > 1 || (slots == 1 && item->Animate() && !item->Spent()))
      Fail(time, "an item is in more than one place",
           item->name() + " (" + ResourceName(item->ResourceType()) + ") in " + std::to_string(slots) + " slot(s)" +
               (item->Animate() ? " and loose" : ""));
  }
  // The start times come from AfterFrame, so the ages are right only if that runs on each frame.
  for (const auto& [id, since] : _inFlightSince)
    if (time - since > kMaxFlightSeconds)
      Fail(time, "an item is stuck on its way", "item " + std::to_string(id) + " since " + PlayLog::Fixed(since) + " s");
  // Compares the length of the list, so entries whose item is already gone count as well.
  if (static_cast<int>(items.size()) > kMaxItems)
    Fail(time, "too many items", std::to_string(items.size()) + " > " + std::to_string(kMaxItems));
  const auto& pickups = Scripts::Pickups::Pickup::AllPickups();
  if (static_cast<int>(pickups.size()) > kMaxPickups)
    Fail(time, "too many pickups", std::to_string(pickups.size()) + " > " + std::to_string(kMaxPickups));
}

// Does what cannot wait for the periodic check: matching charges to purchases within one frame,
// and timing items on their way.
void EconomyAudit::AfterFrame(double time) {
  if (!_started) return;
  _now = time;
  // A storage level-up is bought with a charge too.
  for (auto* container : _scene.All<Scripts::Buildings::Base::ResourceContainer>(true)) {
    const int level = container->GetCurrentLevel();
    // For a known container emplace changes nothing and returns the stored entry. The first
    // sighting thus just records the level, and a later rise from 1 to 2 counts as one purchase.
    auto [known, added] = _containerLevels.emplace(container->GetInstanceID(), level);
    if (!added && level > known->second) _shopPurchasesThisFrame += level - known->second;
    known->second = level;
  }
  // Charges and purchases must come together, with at most one purchase a frame. Two rows with one
  // purchase pass; a row without a purchase, a purchase without a row, or two purchases fail.
  if ((_shopChargesThisFrame > 0) != (_shopPurchasesThisFrame > 0) || _shopPurchasesThisFrame > 1)
    Fail(time, "a purchase or level-up was not charged exactly once",
         std::to_string(_shopChargesThisFrame) + " charge row(s), " + std::to_string(_shopPurchasesThisFrame) +
             " purchase(s) in one frame");
  _shopChargesThisFrame = 0;
  _shopPurchasesThisFrame = 0;

  // Items neither in a slot nor loose are on their way somewhere; the way has to end.
  const Places places = FindPlaces(_scene);
  // Rebuilt from the items still on their way, keeping their old start times. An item that arrives
  // drops out, and its time starts anew if it sets off again.
  std::map<int, double> still;
  for (const engine::Ref<Scripts::Idler::IdlerItem>& ref : Scripts::Idler::IdlerItem::AllItems()) {
    const Scripts::Idler::IdlerItem* item = ref.Get();
    // A spent item outside the slots is timed too, so one that stays in the list too long is
    // reported as stuck.
    if (item == nullptr || places.At(item->GetInstanceID()) > 0 || (item->Animate() && !item->Spent())) continue;
    const int id = item->GetInstanceID();
    auto was = _inFlightSince.find(id);
    const double since = was == _inFlightSince.end() ? time : was->second;
    still[id] = since;
  }
  _inFlightSince = std::move(still);
}

}  // namespace app::autoplay
