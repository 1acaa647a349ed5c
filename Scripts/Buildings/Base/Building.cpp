/*
 * Restores a building's state at injection and later carries out the step to built. Construct ends
 * in CheckForUnlocked, which reads the flags of the zone's key; TryUnlockBuilding writes those
 * same flags, so the next load finds the building built. Both routes run DisposeTrigger and then
 * Initialize.
 */
#include "Scripts/Buildings/Base/Building.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveSystem.h"

namespace Scripts::Buildings::Base {

using Progression::GameProgression;

void Building::Construct(engine::IObjectResolver& resolver) {
  _objectResolver = &resolver;
  Progression::SaveSystem& saveSystem = resolver.Resolve<Progression::SaveSystem>();
  _saveSystem = &saveSystem;
  saveSystem.Register(this);
  // Taken before any scale-in can change it, since TryUnlockBuilding and RegularScale() use it as
  // the full size.
  _regularScale = transform()->localScale();
  if (TowerDefence::Triggers::PurchaseTrigger* zone = _purchaseTrigger.Get()) zone->Initialize(resolver);
  if (_disposePreview)
    if (BuildingView* preview = _buildingPreview.Get()) engine::Object::Destroy(preview->gameObject());
  CheckForUnlocked();
}

void Building::CheckForUnlocked() {
  TowerDefence::Triggers::PurchaseTrigger* zone = _purchaseTrigger.Get();
  const Progression::SaveKey* zoneKey = zone ? zone->SaveKey() : nullptr;
  const bool unlocked = zoneKey && GameProgression::IsUnlocked(*zoneKey);
  const bool purchased = zoneKey && GameProgression::IsPurchased(*zoneKey);
  // Both flags are needed: with purchased stored but not unlocked, the building and its zone both
  // stay hidden.
  _isUnlockedAndPurchased = unlocked && purchased;
  if (_isUnlockedAndPurchased) {
    DisposeTrigger();
    Initialize();
    return;
  }
  gameObject()->SetActive(false);
  if (zone) zone->gameObject()->SetActive(unlocked);
}

bool Building::TryUnlockBuilding(bool enableImmediate, bool autoEnable) {
  if (_isUnlockedAndPurchased) return false;
  // Built another way than by paying its zone off: the zone's partial payments go back, in the same
  // transaction as the flags.
  engine::PrefsTransaction transaction;
  // Has to come before DisposeTrigger, while the zone is still there to refund.
  if (TowerDefence::Triggers::PurchaseTrigger* zone = _purchaseTrigger.Get()) zone->RefundPartialPayment();
  // The building's own key only gets the unlocked flag; the load check reads the zone's key, which
  // gets both.
  if (const Progression::SaveKey* key = _saveKey.Get()) GameProgression::SetUnlocked(*key);
  if (TowerDefence::Triggers::PurchaseTrigger* zone = _purchaseTrigger.Get())
    if (const Progression::SaveKey* zoneKey = zone->SaveKey()) {
      GameProgression::SetUnlocked(*zoneKey);
      GameProgression::SetPurchased(*zoneKey);
    }
  // Without autoEnable the object stays as it was, but the steps below still run.
  if (autoEnable) {
    if (enableImmediate) {
      transform()->SetLocalScale(_regularScale);
      gameObject()->SetActive(true);
    } else {
      engine::Tween::Kill(transform());
      Animations::AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
    }
  }
  DisposeTrigger();
  Initialize();
  _isUnlockedAndPurchased = true;
  return true;
}

void Building::DisposeTrigger() {
  // Set even when there is no zone, so BuildingsContainer can read it as "built".
  _triggerDisposed = true;
  if (TowerDefence::Triggers::PurchaseTrigger* zone = _purchaseTrigger.Get()) engine::Object::Destroy(zone->gameObject());
}

void Building::OnDestroy() {
  if (Progression::SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->Unregister(this);
  _saveSystem = nullptr;
  OnDestroyed();
}

}  // namespace Scripts::Buildings::Base
