#pragma once
// Feeds the hero's animator each frame (walk factor, aim, weapon held) and eases the aim blend
// factor toward its target; the attack state shoots only once that factor is near its target.
namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerViewController {
 public:
  // The factor counts as arrived within this of its target.
  static constexpr float kStateChangedTolerance = 0.2f;

  explicit PlayerViewController(PlayerUnit& playerUnit);
  PlayerViewController(const PlayerViewController&) = delete;
  PlayerViewController& operator=(const PlayerViewController&) = delete;

  // Once per frame, after the state machine.
  void UpdateView(float deltaTime);

  bool StateChanged() const;
  bool EnterAim() const { return _enterAim; }
  void SetEnterAim(bool enterAim) { _enterAim = enterAim; }
  // endStateFactor: 0 walking, 1 aiming; speedMultiplier scales and caps the walk factor.
  void Setup(float endStateFactor, float speedMultiplier);
  void SetStateFactor(float factor) { _stateFactor = factor; }

  float StateFactor() const { return _stateFactor; }
  float EndStateFactor() const { return _endStateFactor; }
  float SpeedMultiplier() const { return _speedMultiplier; }

 private:
  // The owner: the controller lives in the hero.
  PlayerUnit* _playerUnit;
  float _speedMultiplier = 1;
  float _stateFactor = 0;
  float _endStateFactor = 0;
  bool _enterAim = false;
};

}  // namespace Scripts::Units::Player
