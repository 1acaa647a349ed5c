/*
 * Runs two timed checks while the game is idle: one picks the tool for the nearest source in
 * reach, the other swings the tool in hand. They meet only in the hero's UnitTools, so the source
 * that is hit is the one the tool finds, which need not be _targetSource.
 */
#include "Scripts/Units/Player/PlayerToolExecution.h"

#include "Engine/Core/Time.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Tools/UnitTools.h"

namespace Scripts::Units::Player {

void PlayerToolExecution::Construct(Levels::Game& game, Sources::SourcesContainer& sourcesContainer) {
  _game = &game;
  _sourcesContainer = &sourcesContainer;
}

void PlayerToolExecution::Awake() {
  _checkForToolTimer = Core::Components::Timer([this] { CheckForTool(); }, _checkForToolCooldown);
  _checkForSourceTimer = Core::Components::Timer([this] { CheckForSource(); }, _checkForSourceCooldown);
}

void PlayerToolExecution::Update() {
  // Outside idle neither timer advances, and the current tool and _targetSource stay as they were.
  if (_game == nullptr || _game->CurrentState() != Levels::Game::State::Idle) return;
  const float deltaTime = engine::Time::deltaTime();
  // Ticked before the tool timer: when both fire in one frame, the swing uses the tool chosen
  // earlier.
  _checkForSourceTimer.Tick(deltaTime);
  _checkForToolTimer.Tick(deltaTime);
}

void PlayerToolExecution::CheckForTool() {
  PlayerUnit* player = _playerUnit.Get();
  const Sources::SourcesContainer* container = _sourcesContainer.Get();
  if (player == nullptr || container == nullptr) return;

  const engine::Vector3 position = player->transform()->position();
  Sources::Source* nearest = nullptr;
  float nearestDistance = 0;
  for (Sources::Source* source : container->AllSources()) {
    if (!source->IsUnlocked() || !source->IsEnabled()) continue;
    const float distance = engine::Vector3::Distance(position, source->transform()->position());
    // Reach belongs to the source: one with radius 2 at distance 2.5 is skipped, while one with
    // radius 4 at distance 3 is taken. At equal distances the first in the list stays.
    if (distance > source->Radius()) continue;
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = source;
      nearestDistance = distance;
    }
  }
  _targetSource = nearest;

  Tools::UnitTools& tools = player->UnitTools();
  if (nearest != nullptr)
    tools.ChangeTool(nearest->ToolTemplate());
  else if (tools.HasTool())
    tools.DisposeTool();
}

void PlayerToolExecution::CheckForSource() {
  PlayerUnit* player = _playerUnit.Get();
  if (player == nullptr) return;
  Tools::UnitTools& tools = player->UnitTools();
  Tools::Tool* tool = tools.CurrentTool();
  if (!tools.HasTool() || tool == nullptr) return;
  Sources::Source* source = tool->FindSource();
  // A source that is locked or cannot be hit now gets no swing; the next check tries again.
  if (source != nullptr && source->IsUnlocked() && source->CanHit()) tool->Execute();
}

}  // namespace Scripts::Units::Player
