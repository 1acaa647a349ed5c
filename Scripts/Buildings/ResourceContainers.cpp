#include "Scripts/Buildings/ResourceContainers.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Levels/Game.h"

namespace Scripts::Buildings {

void ResourceContainers::Init() {
  if (_resolver == nullptr) {
    engine::Debug::LogError("ResourceContainers.Init before its injection", this);
    return;
  }
  _game = &_resolver->Resolve<Levels::Game>();
  _buildingsContainer = &_resolver->Resolve<BuildingsContainer>();
  _resolver = nullptr;
}

std::vector<Base::ResourceContainer*> ResourceContainers::AllContainers() const {
  std::vector<Base::ResourceContainer*> containers;
  containers.reserve(_resourceContainers.size());
  for (const Entry& entry : _resourceContainers)
    if (Base::ResourceContainer* c = entry.container.Get()) containers.push_back(c);
  return containers;
}

void ResourceContainers::Register(Base::ResourceContainer* container) {
  if (container == nullptr || container->Resource() == nullptr) {
    engine::Debug::LogError("ResourceContainers.Register: the container has no stock yet", container);
    return;
  }
  Entry entry{engine::Ref<Base::ResourceContainer>(container),
              container->Resource()->ValueChanged.Subscribe(this, &ResourceContainers::HandleResourceContainerValue),
              {}};
  if (dynamic_cast<Warehouses::Warehouse*>(container))
    entry.warehouseStockChanged =
        container->Resource()->ValueChanged.Subscribe(this, &ResourceContainers::HandleWarehouseValue);
  _resourceContainers.push_back(std::move(entry));
  NewContainerRegistered.Invoke(container);
  _hasAnyContainer = !_resourceContainers.empty();
}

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
  // Enemies carry no stolen items until stealing exists; then a carrier keeps the level going.
  return false;
}

void ResourceContainers::CheckForRanOut() {
  if (!HasAnyResources()) ResourcesRanOut.Invoke();
}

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

void ResourceContainers::HandleResourceContainerValue(float) {
  CheckForRanOut();
  ResourcesCountChanged.Invoke();
}

void ResourceContainers::HandleWarehouseValue(float) { ResourcesCountInWarehousesChanged.Invoke(); }

void ResourceContainers::OnDestroy() { _resourceContainers.clear(); }

}  // namespace Scripts::Buildings
