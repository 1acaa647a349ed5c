/*
 * Splits a catch into two steps: TakePickup starts the flight, and OnPickupArrived pays out when
 * it ends. The tunable fields shape the flight, the arrival effect and the experience message,
 * while the game settings and the haptic service come in through Construct.
 */
#pragma once
// The trigger volume around the hero that pulls in dropped pickups (crystals, experience) and the
// loose carried items his stack has room for.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Core/Components/ParticleSystemExtended.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"

namespace Scripts::HitMessages {
class HitMessage;
}
namespace Scripts::Pickups {
class Pickup;
}
namespace Scripts::Idler {
class IdlerItem;
}

namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerPickupMagnet : public engine::Behaviour, public engine::Injectable<PlayerPickupMagnet> {
 public:
  void Construct(Core::GameSettings& gameSettings, Core::Services::Haptic::HapticService& hapticService);

  void OnTriggerEnter(engine::Collider* other) override;

  // Hands each tunable to the visitor under its own name. A new tunable needs a line here as well;
  // the injected settings and service stay out.
  template <class V>
  void Fields(V& v) {
    v("_playerUnit", _playerUnit);
    v("_pickupEffect", _pickupEffect);
    v("_playerPopEffect", _playerPopEffect);
    v("_messageOnExperience", _messageOnExperience);
    v("_experienceMessageOffset", _experienceMessageOffset);
    v("_experienceMessageColor", _experienceMessageColor);
    v("_setPlayerAsMessageParent", _setPlayerAsMessageParent);
    v("_experienceMessage", _experienceMessage);
    v("_pickupJumpPower", _pickupJumpPower);
    v("_pickupJumpCount", _pickupJumpCount);
    v("_pickupJumpDuration", _pickupJumpDuration);
    v("_pickupJumpEase", _pickupJumpEase);
    v("_jumpLocalPosition", _jumpLocalPosition);
  }

 private:
  // Needs a live _playerUnit; OnTriggerEnter checks it before the call.
  void TakePickup(Pickups::Pickup& pickup);
  // Called when the jump tween ends for whatever reason, so the argument may be null.
  void OnPickupArrived(Pickups::Pickup* pickup);
  void GrantExperience(const Pickups::Pickup& pickup);
  void PerformHaptic();

  engine::Ref<PlayerUnit> _playerUnit;
  Core::Components::ParticleSystemExtended _pickupEffect;
  bool _playerPopEffect = true;
  engine::Ref<HitMessages::HitMessage> _messageOnExperience;
  engine::Vector3 _experienceMessageOffset{0, 2, 0};
  engine::Color _experienceMessageColor{0, 1, 1, 1};
  // When true, the experience message moves along with the hero.
  bool _setPlayerAsMessageParent = true;
  std::string _experienceMessage = "+XP";
  float _pickupJumpPower = 1;
  int _pickupJumpCount = 1;
  // Seconds; the jump and the delayed shrink each last this long.
  float _pickupJumpDuration = 0.4f;
  engine::Ease _pickupJumpEase = engine::Ease::OutQuad;
  // Landing point in the hero's local space, because the pickup is his child during the flight.
  engine::Vector3 _jumpLocalPosition;

  engine::Ref<Core::GameSettings> _gameSettings;
  // A scope service; it outlives the hero.
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
};

}  // namespace Scripts::Units::Player
