/*
 * Creates the wallet account on first use, so a balance can be asked for even before Awake, and
 * keeps the service in the locator from Awake to OnDestroy.
 */
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Looting {

using ZorrelCore::DependencyManagement::Locator;

LootAccount& ServiceInventory::Account() {
  if (!_account) _account = std::make_unique<LootAccount>(Key);
  return *_account;
}

void ServiceInventory::Awake() { Locator::Single<ServiceInventory>().Attach(this); }

void ServiceInventory::OnDestroy() { Locator::Single<ServiceInventory>().Detach(this); }

}  // namespace ZorrelCommons::Runtime::Looting
