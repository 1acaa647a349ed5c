#pragma once
// The start-wave zone: standing in it for _fillDuration fills its ring, then the next tower-defence
// level starts. The ring drains as fast as it fills while the hero is away, and stands still while a
// camera demonstration runs or is queued, and for a second after. The siege countdown is switched
// off from the fill until the level has started.
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"

namespace Scripts::Core::Services::CameraService {
class CameraService;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}
namespace Scripts::Levels {
class Game;
}
namespace Scripts::Sieges {
class InvokeEnemySiege;
}

namespace Scripts::TowerDefence::Triggers {

class TowerDefenceTrigger : public PlayerIdleTrigger {
 public:
  // The zone is offered.
  bool IsActive() const { return _isActive; }
  // The ring is full and the level is starting.
  bool Filled() const { return _enterTowerDefence; }
  // The object made by CreateRoot; none before.
  engine::Transform* Root() const { return _root.Get(); }
  float ElapsedTime() const { return _elapsedTime; }
  const engine::Vector3& RegularScale() const { return _regularScale; }

  // Keeps the collaborators and its collider; its regular scale is the one it has now; it starts
  // offered, with a fresh title.
  void Construct(Levels::Game& game, Core::Services::Haptic::HapticService& hapticService,
                 engine::IObjectResolver& objectResolver, Core::Services::CameraService::CameraService& cameraService);
  void Start() override;

  // A new root object "Tower Defence Trigger Root" becomes the zone's parent.
  void CreateRoot();
  // The label: the title and the number of the level to play.
  void UpdateTitle();
  // Holds the fill for a second, as after a camera demonstration.
  void SetDelay() { _delay = 1; }

  // Shown and hidden with the zone's animations; the collider comes on once the scale-in is done.
  void EnableTrigger();
  void DisableTrigger();
  void EnableTriggerImmediate();
  void DisableTriggerImmediate();

  engine::Event<> TriggerFilled;

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_triggerTitle", _triggerTitle);
    v("_fillDuration", _fillDuration);
    v("_startTowerDefenceDelay", _startTowerDefenceDelay);
    v("_startWaveText", _startWaveText);
    v("_enterTriggerFill", _enterTriggerFill);
    v("_gameSettings", _gameSettings);
  }

 protected:
  void OnPlayerEnter(HeroUnit& hero) override;
  void OnPlayerStay(HeroUnit& hero) override;
  void OnUpdate() override;

 private:
  void OnFilled();
  engine::Task<void> StartTowerDefence(engine::CancellationToken token);
  engine::Tween Pop();
  void SetSiegeCountdownEnabled(bool enabled);
  void PerformHaptic(Core::Services::Haptic::Haptic haptic);

  std::string _triggerTitle = "Start wave";
  float _fillDuration = 1;
  float _startTowerDefenceDelay = 0.4f;
  engine::Ref<engine::TextLabel> _startWaveText;
  engine::Ref<engine::Image> _enterTriggerFill;
  engine::Ref<Core::GameSettings> _gameSettings;

  // Plain objects of the game scope and its parent, which outlive the scene's components.
  Levels::Game* _game = nullptr;
  engine::Ref<engine::Collider> _collider;
  engine::Vector3 _regularScale = engine::Vector3::one;
  float _elapsedTime = 0;
  float _elapsedHapticTime = 0;
  float _delay = 0;
  bool _enterTowerDefence = false;
  engine::CancellationToken _cancellationToken;
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  // Only until the scene starts, to find the siege driver.
  engine::IObjectResolver* _objectResolver = nullptr;
  engine::Ref<Sieges::InvokeEnemySiege> _invokeEnemySiege;
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
  bool _isActive = false;
  engine::Ref<engine::Transform> _root;
};

}  // namespace Scripts::TowerDefence::Triggers
