/*
 * Turns a trigger contact into a reward in two moments: a touched pickup is cut off from physics
 * and flies to the hero on a tween, and the reward is paid when that tween ends. Whatever may be
 * gone by then is held through a Ref and checked again. A loose carried item takes a shorter path,
 * straight into the hero's inventory.
 */
#include "Scripts/Units/Player/PlayerPickupMagnet.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Pickups/PickupResult.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Player {

void PlayerPickupMagnet::Construct(Core::GameSettings& gameSettings, Core::Services::Haptic::HapticService& hapticService) {
  _gameSettings = &gameSettings;
  _hapticService = &hapticService;
}

void PlayerPickupMagnet::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || _playerUnit.Get() == nullptr) return;
  engine::GameObject* object = other->gameObject();
  if (auto* pickup = object->GetComponent<Pickups::Pickup>()) {
    TakePickup(*pickup);
    return;
  }
  // Looked at only when the object is no pickup. An item the inventory refuses gives no haptic
  // feedback.
  if (auto* item = object->GetComponent<Idler::IdlerItem>())
    if (_playerUnit->Inventory().TryPopulate(item, 0.5f)) PerformHaptic();
}

void PlayerPickupMagnet::PerformHaptic() {
  const Core::GameSettings* settings = _gameSettings.Get();
  if (settings && _hapticService) _hapticService->PerformHaptic(settings->HapticSettings().OnTakingPickup());
}

void PlayerPickupMagnet::TakePickup(Pickups::Pickup& pickup) {
  PlayerUnit& player = *_playerUnit;
  PerformHaptic();
  // Switched off at once, so that the pickup cannot enter the trigger again in flight and be paid
  // out twice.
  if (engine::Collider* collider = pickup.GetComponent<engine::Collider>()) collider->SetEnabled(false);
  pickup.SetAutoDestroy(false);

  engine::Transform* pickupTransform = pickup.transform();
  engine::Tween::Kill(pickupTransform);
  // As a child of the hero, with its world pose kept, the pickup follows him through the local
  // jump while he walks on.
  pickupTransform->SetParent(player.transform(), true);
  // Waits 0.15 s, so the flight begins at full size. The link ends this tween with the pickup,
  // which can go before the shrink is over: at the default 0.4 s the jump takes until 0.4 s, the
  // shrink until 0.55 s.
  engine::Tween::Scale(pickupTransform, engine::Vector3::zero, _pickupJumpDuration)
      .SetDelay(0.15f)
      .SetEase(_pickupJumpEase)
      .SetLink(pickup.gameObject());
  engine::Ref<Pickups::Pickup> caught(&pickup);
  engine::Ref<PlayerPickupMagnet> self(this);
  // The payout hangs on OnKill, not on completion, so it also runs when the jump is cut short.
  // Either object may be gone by then, hence the Refs.
  engine::Tween::LocalJump(pickupTransform, _jumpLocalPosition, _pickupJumpPower, _pickupJumpCount, _pickupJumpDuration)
      .SetEase(_pickupJumpEase)
      .SetLink(player.gameObject())
      .OnKill([self, caught] {
        if (PlayerPickupMagnet* magnet = self.Get()) magnet->OnPickupArrived(caught.Get());
      });
}

void PlayerPickupMagnet::OnPickupArrived(Pickups::Pickup* pickup) {
  PlayerUnit* player = _playerUnit.Get();
  // The end of the tween does not prove an arrival: destroying the hero ends it too, and then
  // nothing is granted.
  if (pickup == nullptr || pickup->IsDestroying() || pickup->gameObject()->IsDestroying() || player == nullptr) return;
  engine::Transform* hero = player->transform();

  if (engine::ParticleSystem* effect = Core::Extensions::ParticleSystemExtensions::Play(
          _pickupEffect, pickup->transform()->position(), engine::Quaternion::identity))
    effect->transform()->SetParent(hero, true);

  // Experience is granted here because its amount comes from the pickup's enemy config; other
  // results run their own Execute. A null result grants nothing, but the pickup is still
  // destroyed.
  Pickups::PickupResult* result = pickup->Result();
  if (dynamic_cast<Pickups::ExperiencePickupResult*>(result) != nullptr)
    GrantExperience(*pickup);
  else if (result != nullptr)
    result->Execute(*player);

  if (_playerPopEffect)
    if (Base::UnitViewManager* views = player->ViewManager())
      if (Base::UnitView* view = views->CurrentView()) Animations::AnimationShortCuts::PopEffect(view->transform(), 1.1f, 0.1f);

  engine::Object::Destroy(pickup->gameObject());
}

void PlayerPickupMagnet::GrantExperience(const Pickups::Pickup& pickup) {
  PlayerUnit& player = *_playerUnit;
  float amount = 0;
  // Rolled anew for each pickup: a range of 3 to 5 may give 4.2. Without a config the amount stays
  // 0.
  if (const Base::Configs::EnemyConfig* config = pickup.EnemyConfig()) {
    const engine::Vector2& range = config->RandomExperience();
    amount = engine::Random::Range(range.x, range.y);
  }
  Abilities::Experience& experience = player.Experience();
  experience.SetCurrentValue(experience.CurrentValue() + amount);

  HitMessages::HitMessage* message = Scripts::Extensions::UnitExtensions::PlayHitMessage(
      &player, _messageOnExperience.Get(), _experienceMessage, _experienceMessageOffset, _experienceMessageColor);
  if (message != nullptr && _setPlayerAsMessageParent) message->transform()->SetParent(player.transform(), true);
}

}  // namespace Scripts::Units::Player
