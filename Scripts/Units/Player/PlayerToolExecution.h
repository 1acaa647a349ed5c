#pragma once
// The hero's automatic gathering while the level is idle: every few tenths of a second he takes the
// tool of the nearest source in reach into his hand (or puts it away), and swings it whenever a
// hittable source stands in its sphere.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Core/Components/Timer.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Sources/SourcesContainer.h"


namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerToolExecution : public engine::Behaviour, public engine::Injectable<PlayerToolExecution> {
 public:
  void Construct(Levels::Game& game, Sources::SourcesContainer& sourcesContainer);

  // The source whose tool the last choice took; none when nothing was in reach.
  Sources::Source* TargetSource() const { return _targetSource.Get(); }

  void Awake() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_playerUnit", _playerUnit);
    v("_checkForToolCooldown", _checkForToolCooldown);
    v("_checkForSourceCooldown", _checkForSourceCooldown);
  }

 private:
  void CheckForTool();
  void CheckForSource();

  engine::Ref<PlayerUnit> _playerUnit;
  float _checkForToolCooldown = 0.4f;
  float _checkForSourceCooldown = 0.4f;

  // Scene-scope services: they outlive the hero.
  Levels::Game* _game = nullptr;
  engine::Ref<Sources::SourcesContainer> _sourcesContainer;
  Core::Components::Timer _checkForToolTimer;
  Core::Components::Timer _checkForSourceTimer;
  engine::Ref<Sources::Source> _targetSource;
};

}  // namespace Scripts::Units::Player
