/*
 * Holds what the bar needs between events: its tunables, the remembered resting pose, the weapon
 * it listens to and the clock of the current reload. Two connections watch the hero's weapon
 * holder for the bar's whole life, and two more are swapped with each weapon. As scoped
 * connections they end with the bar, so callbacks that hold its pointer do not outlive it.
 */
#pragma once
// The bar over the hero that fills while his weapon reloads: it slides and fades in when a reload
// starts, pulses while shown, and slides and fades out when the reload completes.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace Scripts::Weapons {
class Weapon;
}

namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerReloadingBar : public engine::Behaviour {
 public:
  // Turns false when hiding begins, not when the bar has faded out.
  bool IsShown() const { return _isShown; }
  Weapons::Weapon* CurrentWeapon() const;

  void Start() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_canvasPositionOnShow", _canvasPositionOnShow);
    v("_fadeDuration", _fadeDuration);
    v("_moveDuration", _moveDuration);
    v("_pulse", _pulse);
    v("_pulseFactor", _pulseFactor);
    v("_pulseDuration", _pulseDuration);
    v("_pulseEase", _pulseEase);
    v("_pulseLoops", _pulseLoops);
    v("_playerUnit", _playerUnit);
    v("_fill", _fill);
    v("_fillBackground", _fillBackground);
    v("_icon", _icon);
    v("_canvasGroup", _canvasGroup);
  }

 private:
  void HandleWeaponChanged(Weapons::Weapon* weapon);
  void HandleWeaponDisposed();
  void StopListening();
  void Show();
  void Hide();
  void KillPulses();
  // The transform that slides: the canvas group's.
  engine::Transform* Canvas() const;

  // Local position the canvas slides in from and back out to.
  engine::Vector3 _canvasPositionOnShow;
  float _fadeDuration = 0.5f;
  float _moveDuration = 0.5f;
  bool _pulse = true;
  float _pulseFactor = 1.1f;
  float _pulseDuration = 0.25f;
  engine::Ease _pulseEase = engine::Ease::OutQuad;
  int _pulseLoops = -1;
  engine::Ref<PlayerUnit> _playerUnit;
  engine::Ref<engine::Image> _fill;
  engine::Ref<engine::Image> _fillBackground;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  // Read once in Start: where the canvas rests while shown.
  engine::Vector3 _regularCanvasLocalPosition;
  engine::Vector3 _regularIconScale = engine::Vector3::one;
  engine::Ref<Weapons::Weapon> _currentWeapon;
  bool _isShown = false;
  // Seconds, taken from the weapon at each Show; 0 when there is no weapon, which Update draws as
  // a full bar.
  float _reloadingTime = 0;
  float _currentTime = 0;
  engine::ScopedConnection _weaponChanged;
  engine::ScopedConnection _weaponDisposed;
  engine::ScopedConnection _reloadingStarted;
  engine::ScopedConnection _reloadingCompleted;
};

}  // namespace Scripts::Units::Player
