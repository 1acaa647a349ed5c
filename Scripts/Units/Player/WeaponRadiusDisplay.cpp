/*
 * Shows the held weapon's detection radius as a ring that grows in and shrinks away. Start
 * subscribes to the player's weapon attack; a newly announced weapon gets its own radius and
 * config subscriptions, and both lead to SetRadius, which reads the value afresh and tweens the
 * ring's scale to it. _isEnabled records whether the ring is shown, so a repeated Show or Hide
 * does nothing. Each new tween first kills the one running on the ring, so two never compete for
 * its scale.
 */
#include "Scripts/Units/Player/WeaponRadiusDisplay.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Units::Player {

namespace {
constexpr float kScaleDuration = 0.4f;
}

void WeaponRadiusDisplay::Construct(engine::IObjectResolver& container) { _container = &container; }

void WeaponRadiusDisplay::Start() {
  if (PlayerUnit* player = _playerUnit.Get()) {
    _weaponChanged = player->WeaponAttack().WeaponChanged.Subscribe(this, &WeaponRadiusDisplay::HandleWeaponChanged);
    _weaponDisposed = player->WeaponAttack().WeaponDisposed.Subscribe(this, &WeaponRadiusDisplay::HandleWeaponDisposed);
  }
  if (_container != nullptr) _game = &_container->Resolve<Levels::Game>();
  _container = nullptr;
  if (engine::Transform* ring = _radiusTransform.Get()) {
    ring->gameObject()->SetActive(false);
    // Detached, the ring no longer moves with its former parent, so LateUpdate alone decides how
    // it trails the player.
    if (_lerpDisplayPosition) ring->SetParent(nullptr, true);
  }
}

void WeaponRadiusDisplay::HandleWeaponChanged(Weapons::Weapon* weapon) {
  // The same weapon announced again keeps its subscriptions and its ring as they are.
  if (weapon == _currentWeapon.Get()) return;
  StopListening();
  _currentWeapon = weapon;
  if (weapon != nullptr) {
    _radiusChanged = weapon->DetectionRadius().ValueChanged.Subscribe([this](float) { SetRadius(); });
    _configChanged = weapon->ConfigChanged.Subscribe([this](Weapons::Data::WeaponConfig*) { SetRadius(); });
  }
  Show();
}

void WeaponRadiusDisplay::HandleWeaponDisposed() {
  StopListening();
  // Forgetting the weapon lets the same one pass the equality check in HandleWeaponChanged if it
  // is announced again later.
  _currentWeapon = nullptr;
  Hide();
}

void WeaponRadiusDisplay::StopListening() {
  _radiusChanged.Disconnect();
  _configChanged.Disconnect();
}

void WeaponRadiusDisplay::Show() {
  // Returning here in the Idle state leaves _isEnabled false, so a later weapon change can still
  // show the ring.
  if (_isEnabled || _game == nullptr || _game->CurrentState() == Levels::Game::State::Idle) return;
  PlayerUnit* player = _playerUnit.Get();
  engine::Transform* ring = _radiusTransform.Get();
  if (player == nullptr || !player->WeaponAttack().HasWeapon() || ring == nullptr) return;
  engine::Tween::Kill(ring);
  // Starting from zero makes the ring grow in, and taking the player's position at once spares it
  // a slide from wherever it was last left.
  ring->SetLocalScale(engine::Vector3::zero);
  if (_lerpDisplayPosition) ring->SetPosition(player->transform()->position());
  ring->gameObject()->SetActive(true);
  SetRadius();
  _isEnabled = true;
}

void WeaponRadiusDisplay::SetRadius() {
  const Weapons::Weapon* weapon = _currentWeapon.Get();
  engine::Transform* ring = _radiusTransform.Get();
  if (weapon == nullptr || ring == nullptr) return;
  // With the multiplier applied, a radius of 6 and a multiplier of 0.5 give a scale of 3 on each
  // axis.
  float radius = weapon->DetectionRadius().CurrentValue();
  if (_applyScaleMultiplier) radius *= _displayScaleMultiplier;
  engine::Tween::Kill(ring);
  engine::Tween::Scale(ring, engine::Vector3{radius, radius, radius}, kScaleDuration).SetLink(ring->gameObject());
}

void WeaponRadiusDisplay::Hide() {
  if (!_isEnabled) return;
  // Cleared before the shrink ends, so a Show during those 0.4 seconds is not refused.
  _isEnabled = false;
  engine::Transform* ring = _radiusTransform.Get();
  if (ring == nullptr) return;
  engine::Tween::Kill(ring);
  // The callback runs after the tween, when the object may be gone, so it holds a Ref and checks
  // it instead of keeping a raw pointer.
  engine::Ref<engine::GameObject> ringObject(ring->gameObject());
  engine::Tween::Scale(ring, engine::Vector3::zero, kScaleDuration).SetLink(ring->gameObject()).OnComplete([ringObject] {
    if (engine::GameObject* object = ringObject.Get()) object->SetActive(false);
  });
}

void WeaponRadiusDisplay::LateUpdate() {
  if (!_lerpDisplayPosition) return;
  engine::Transform* ring = _radiusTransform.Get();
  const PlayerUnit* player = _playerUnit.Get();
  if (ring == nullptr || player == nullptr) return;
  // At speed 5 a frame of 0.02 s closes a tenth of the gap; a frame of 0.3 s would give 1.5, and
  // the clamp to 1 lands the ring on the player instead of past him.
  const float t = std::clamp(engine::Time::deltaTime() * _lerpSpeed, 0.0f, 1.0f);
  ring->SetPosition(ring->position() + (player->transform()->position() - ring->position()) * t);
}

Weapons::Weapon* WeaponRadiusDisplay::CurrentWeapon() const { return _currentWeapon.Get(); }

}  // namespace Scripts::Units::Player
