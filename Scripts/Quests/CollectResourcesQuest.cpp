/*
 * Watches one stock figure and compares it with _count. Prepare picks the warehouse's resource or
 * the hero's stack, subscribes to its change event and checks the present figure at once; later
 * events lead back to Check. DisposeQuest drops the subscription and the markers.
 */
#include "Scripts/Quests/CollectResourcesQuest.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Quests {

void CollectResourcesQuest::Prepare() {
  SetMarkers();
  SubscribeToLevel();
  _countChanged.Disconnect();
  switch (_sourceType) {
    case SourceType::Warehouse: {
      Buildings::Warehouses::Warehouse* warehouse = _warehouse.Get();
      Abilities::Resource* stock = warehouse ? warehouse->Resource() : nullptr;
      if (!stock) {
        engine::Debug::LogWarning("CollectResourcesQuest '" + name() + "': the warehouse is missing or not built", this);
        return;
      }
      _countChanged = stock->ValueChanged.Subscribe(this, &CollectResourcesQuest::OnWarehouseValueChanged);
      // The goal may already be met, with no further change to report it. Subscribing comes first
      // so that, if this check completes the quest, DisposeQuest finds the connection and drops
      // it.
      Check(stock->CurrentValue());
      return;
    }
    case SourceType::PlayerStack: {
      Units::Player::PlayerUnit* hero = PlayerUnit();
      if (!hero) return;
      _countChanged = hero->Inventory().ItemsCountChanged.Subscribe(this, &CollectResourcesQuest::OnStackChanged);
      CheckStack();
      return;
    }
  }
  throw engine::ArgumentOutOfRangeException("_sourceType");
}

void CollectResourcesQuest::OnStackChanged(int) { CheckStack(); }

void CollectResourcesQuest::CheckStack() {
  if (Units::Player::PlayerUnit* hero = PlayerUnit())
    Check(static_cast<float>(hero->Inventory().GetItemsCount(_resourceType)));
}

void CollectResourcesQuest::Check(float number) {
  bool met = false;
  switch (_equalityCheck) {
    case EqualityCheck::GreaterOrEqual:
      met = number >= static_cast<float>(_count);
      break;
    case EqualityCheck::OnlyEqual:
      // With _count 10, a stack that jumps from 9 to 11 does not meet this, while GreaterOrEqual
      // would accept it.
      met = number == static_cast<float>(_count);
      break;
    default:
      throw engine::ArgumentOutOfRangeException("_equalityCheck");
  }
  if (met) CompleteQuest();
}

void CollectResourcesQuest::DisposeQuest() {
  UnsetMarkers();
  UnsubscribeFromLevel();
  _countChanged.Disconnect();
}

}  // namespace Scripts::Quests
