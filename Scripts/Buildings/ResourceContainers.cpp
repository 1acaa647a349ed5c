/*
 * Keeps the registered stock holders and turns changes of their stock into events and yes-or-no
 * answers. Register stores an entry that owns its stock subscriptions; a change then runs the
 * ran-out test and announces the new count. The general stock tests read this registry, while the
 * thief's target search and the warehouse test read the buildings container instead. Those two,
 * and the test for enemies carrying loot, depend on what Init resolves and find nothing before it.
 */
#include "Scripts/Buildings/ResourceContainers.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Debug.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Units/Enemies/StolenResources.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"

namespace Scripts::Buildings {

// Uses the resolver once and then drops it, so a second call only logs the error and leaves the
// resolved pointers as they are.
void ResourceContainers::Init() {
  if (_resolver == nullptr) {
    engine::Debug::LogError("ResourceContainers.Init before its injection", this);
    return;
  }
  _game = &_resolver->Resolve<Levels::Game>();
  _buildingsContainer = &_resolver->Resolve<BuildingsContainer>();
  _resolver = nullptr;
}

// Builds a fresh list in registration order and leaves out entries whose container no longer
// resolves. Callers can use the pointers without a null check, but the list may be shorter than
// the registry.
std::vector<Base::ResourceContainer*> ResourceContainers::AllContainers() const {
  std::vector<Base::ResourceContainer*> containers;
  containers.reserve(_resourceContainers.size());
  for (const Entry& entry : _resourceContainers)
    if (Base::ResourceContainer* c = entry.container.Get()) containers.push_back(c);
  return containers;
}

// Register a container once: a second call would add a second entry, and each stock change would
// then be handled twice.
void ResourceContainers::Register(Base::ResourceContainer* container) {
  if (container == nullptr || container->Resource() == nullptr) {
    engine::Debug::LogError("ResourceContainers.Register: the container has no stock yet", container);
    return;
  }
  Entry entry{engine::Ref<Base::ResourceContainer>(container),
              container->Resource()->ValueChanged.Subscribe(this, &ResourceContainers::HandleResourceContainerValue),
              {}};
  // A warehouse is subscribed twice to the same event, so one change of its stock raises both the
  // general and the warehouse count event.
  if (dynamic_cast<Warehouses::Warehouse*>(container))
    entry.warehouseStockChanged =
        container->Resource()->ValueChanged.Subscribe(this, &ResourceContainers::HandleWarehouseValue);
  _resourceContainers.push_back(std::move(entry));
  NewContainerRegistered.Invoke(container);
  _hasAnyContainer = !_resourceContainers.empty();
}

// Removes every entry that holds this container, and their subscriptions go with them. It raises
// no event and does not test whether the stock has run out.
void ResourceContainers::Unregister(Base::ResourceContainer* container) {
  const engine::Ref<Base::ResourceContainer> handle(container);
  std::erase_if(_resourceContainers, [&](const Entry& entry) { return entry.container == handle; });
  _hasAnyContainer = !_resourceContainers.empty();
}

bool ResourceContainers::HasAnyResourcesInContainers() const {
  for (const Base::ResourceContainer* container : AllContainers())
    if (const Abilities::Resource* stock = container->Resource(); stock && stock->CurrentValue() > 0) return true;
  return false;
}

bool ResourceContainers::HasAnyResources() const {
  if (HasAnyResourcesInContainers()) return true;
  if (_game == nullptr || _game->CurrentState() == Levels::Game::State::Idle) return false;
  // Killing a carrier gives its items back, so the level goes on while one lives (or lies dying).
  for (const engine::Ref<Units::EnemyUnit>& ref : Units::EnemyUnit::AllEnemies())
    if (const Units::EnemyUnit* enemy = ref.Get(); enemy && !enemy->StolenResources().StolenResourcesList().empty())
      return true;
  return false;
}

namespace {
// The best building of one kind. The point stays null when the container has no arrival points;
// pointIsFree tells a free slot from a taken one named as a fallback.
struct Candidate {
  Base::ResourceContainer* container = nullptr;
  Units::Enemies::UnitArrivalPoint* point = nullptr;
  bool pointIsFree = false;
};

// Picks the container by distance alone and looks at its slots only afterwards. With a fully taken
// warehouse at distance 5 and one with a free slot at 8, the result is the one at 5 with
// pointIsFree false.
template <class Range>
Candidate ClosestStocked(const Range& containers, const engine::Vector3& position) {
  Candidate best;
  float bestDistance = std::numeric_limits<float>::max();
  for (Base::ResourceContainer* container : containers) {
    const Abilities::Resource* stock = container ? container->Resource() : nullptr;
    if (stock == nullptr || stock->CurrentValue() <= 0) continue;
    // No slot to stand at: nobody can rob it.
    if (!container->HasArrivalSlots()) continue;
    const float distance = engine::Vector3::Distance(position, container->transform()->position());
    // On equal distances the earlier container stays. The null test lets the first candidate in
    // whatever its distance.
    if (best.container != nullptr && distance >= bestDistance) continue;
    best.container = container;
    bestDistance = distance;
  }
  if (best.container == nullptr) return best;
  if (const Units::Enemies::EnemyArrivalPoints* points = best.container->GetEnemyArrivalPoints()) {
    best.pointIsFree = points->TryGetClosestEmptyPoint(position, best.point);
    if (!best.pointIsFree) best.point = points->GetClosestPoint(position);
  }
  return best;
}
}  // namespace

std::pair<Base::ResourceContainer*, Units::Enemies::UnitArrivalPoint*> ResourceContainers::GetClosestFilledContainer(
    const engine::Vector3& position) const {
  std::vector<Base::ResourceContainer*> warehouses;
  std::vector<Base::ResourceContainer*> mines;
  if (const BuildingsContainer* buildings = _buildingsContainer.Get()) {
    for (Warehouses::Warehouse* warehouse : buildings->AllWarehouses()) warehouses.push_back(warehouse);
    for (Mines::Mine* mine : buildings->AllMines()) mines.push_back(mine);
  }

  // Warehouses and mines are searched apart because distance is not compared between them: a free
  // warehouse slot at 30 beats a free mine slot at 5.
  const Candidate warehouse = ClosestStocked(warehouses, position);
  const Candidate mine = ClosestStocked(mines, position);
  // Without a warehouse the mine's result is passed on as it is, which is a pair of nulls when no
  // mine qualified either.
  if (warehouse.container == nullptr) return {mine.container, mine.point};
  // The mine wins here only with a free slot of its own. If both are fully taken, the warehouse
  // remains the target.
  if (!warehouse.pointIsFree && mine.container != nullptr && mine.pointIsFree) return {mine.container, mine.point};
  return {warehouse.container, warehouse.point};
}

// Nothing remembers that the event was raised, so each further call raises it again while nothing
// is left; listeners must cope with repeats.
void ResourceContainers::CheckForRanOut() {
  if (!HasAnyResources()) ResourcesRanOut.Invoke();
}

// Compares the type a container stores, not its amount, so an emptied container still counts as
// unlocked.
bool ResourceContainers::IsResourceUnlocked(Money::ResourceType resourceType) const {
  if (resourceType == Money::ResourceType::Crystals) return true;
  const std::vector<Base::ResourceContainer*> containers = AllContainers();
  return std::any_of(containers.begin(), containers.end(),
                     [&](const Base::ResourceContainer* c) { return c->ResourceType() == resourceType; });
}

bool ResourceContainers::CheckForResourcesInWarehouses() const {
  const BuildingsContainer* buildings = _buildingsContainer.Get();
  if (buildings == nullptr) return false;
  for (const Warehouses::Warehouse* warehouse : buildings->AllWarehouses())
    if (const Abilities::Resource* stock = warehouse->Resource(); stock && stock->CurrentValue() != 0) return true;
  return false;
}

// The passed value belongs to one container, so it is ignored and the totals are read anew.
// ResourcesRanOut comes before ResourcesCountChanged.
void ResourceContainers::HandleResourceContainerValue(float) {
  CheckForRanOut();
  ResourcesCountChanged.Invoke();
}

void ResourceContainers::HandleWarehouseValue(float) { ResourcesCountInWarehousesChanged.Invoke(); }

// Clearing the entries ends their subscriptions, so later stock changes no longer call into this
// component.
void ResourceContainers::OnDestroy() { _resourceContainers.clear(); }

}  // namespace Scripts::Buildings
