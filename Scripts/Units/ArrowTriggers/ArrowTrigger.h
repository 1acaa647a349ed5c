#pragma once
// Hides the direction arrow toward its place while the hero is near it (within the radius of the
// sphere collider on the same object) and shows it otherwise. It checks every 0.33 s, and only
// during tower defence and sieges: in the idle state the arrow keeps whatever state it had.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Core/Components/Timer.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Levels {
class Game;
}

namespace Scripts::Units::ArrowTriggers {

class ArrowTrigger : public engine::Behaviour {
 public:
  static constexpr float kArrowSetActiveCooldown = 0.33f;

  // The owner (spawn points, warehouse views) calls it once it has the container.
  void Init(engine::IObjectResolver& resolver);

  // The arrow to manage; none while there is none (yet).
  virtual Markers::DirectionArrow* GetArrow() const = 0;

  // Hides the arrow while the hero is near, else shows it.
  void UpdateArrow();
  bool IsPlayerNearby() const;

  void Start() override;
  void Update() override;

 private:
  void ResolveSceneServices();

  engine::IObjectResolver* _objectResolver = nullptr;
  engine::Ref<Player::PlayerUnit> _playerUnit;
  Core::Components::Timer _arrowSetActiveTimer;
  // A scoped object of the game scope, which outlives the scene's components.
  Levels::Game* _game = nullptr;
  engine::Ref<engine::SphereCollider> _sphereCollider;
  bool _started = false;
};

}  // namespace Scripts::Units::ArrowTriggers
