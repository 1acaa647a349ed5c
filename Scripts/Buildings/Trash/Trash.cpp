/*
 * Takes items from a hero who stands in the zone, one per cool-down, books each as consumed and
 * lets it jump to the fly point before it is destroyed. The item leaves the inventory and the
 * ledger is updated at once; only its object lives on until the jump ends.
 */
#include "Scripts/Buildings/Trash/Trash.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Units/Player/PlayerMovement.h"

namespace Scripts::Buildings::Trash {

void TrashTrigger::Construct(Core::GameSettings& gameSettings, Core::Services::Haptic::HapticService& hapticService) {
  _gameSettings = &gameSettings;
  _hapticService = &hapticService;
}

void TrashTrigger::OnPlayerStay(HeroUnit& hero) {
  if (_cooldown.Wait(engine::Time::deltaTime(), _spendItemSpeedLerpDuration)) return;
  // The comparison is exact, so even the slightest movement direction counts as moving and holds
  // the next throw back.
  const bool standing = hero.Movement().Direction().sqrMagnitude() == 0;
  if (hero.Inventory().GetBusySlotsCount() <= 0 || !standing) {
    _cooldown.Stall();
    return;
  }
  _cooldown.Start(_spendItemCooldown);
  Idler::IdlerItem* item = nullptr;
  if (hero.Inventory().TryTakeAnyItem(item) && item != nullptr) {
    item->MarkSpent();
    Money::EconomyLedger::Note(Money::EconomyFlow::Consumed, item->ResourceType(), 1, "trash", GetInstanceID());
    engine::Transform* itemTransform = item->transform();
    // Detached before the jump, so the item no longer follows its former parent while it flies.
    itemTransform->SetParent(nullptr, true);
    const engine::Transform* flyPoint = _itemFlyPoint.Get();
    // Without a fly point the item goes to the zone's own position.
    const engine::Vector3 target = flyPoint ? flyPoint->position() : transform()->position();
    // The object may be gone before the jump ends, so the callback checks a ref before destroying
    // it.
    engine::Ref<engine::GameObject> itemObject(item->gameObject());
    engine::Tween::Jump(itemTransform, target, 2, 1, 0.4f).SetLink(item->gameObject()).OnComplete([itemObject] {
      if (engine::GameObject* go = itemObject.Get()) engine::Object::Destroy(go);
    });
  }
  if (_hapticService && _gameSettings) _hapticService->PerformHaptic(_gameSettings->HapticSettings().OnDropInTrash());
}

void Trash::Initialize() {
  TrashTrigger* zone = _trashTrigger.Get();
  if (zone != nullptr && ObjectResolver() != nullptr) ObjectResolver()->Inject(*zone);
}

}  // namespace Scripts::Buildings::Trash
