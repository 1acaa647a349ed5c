#pragma once
// The play-through the runner starts with --autoplay: the scripted player, the economy audit (every
// game second and at the end) and a readable line per notable moment, ending with a summary. It
// attaches itself once the game scene's scope is built.
#include <memory>
#include <string>
#include <vector>

#include "Autoplay/AutoPlayer.h"
#include "Autoplay/EconomyAudit.h"
#include "Autoplay/PlayLog.h"
#include "Autoplay/SceneIndex.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {
class World;
}
namespace Scripts::TowerDefence::Triggers {
class PurchaseTrigger;
}
namespace Scripts::UI::Upgrades {
class Upgrade;
}
namespace Scripts::Core::QuestSystem {
class QuestBehaviour;
}

namespace app::autoplay {

class Autoplay {
 public:
  struct Counters {
    int quests = 0, purchases = 0, buildings = 0, towers = 0, waves = 0, levelsWon = 0, levelsLost = 0,
        sieges = 0, siegesWon = 0, upgradesTaken = 0, shopPurchases = 0, buttons = 0;
  };

  Autoplay(engine::World& world, PlayLog::Sink sink);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // After each frame, with the game time it reached.
  void AfterFrame(double time);
  // The last check and the summary. Violations make the run fail.
  void Finish(double time);

  bool Attached() const { return _attached; }
  bool Failed() const { return !_audit.Violations().empty(); }
  const Counters& Count() const { return _counters; }
  const EconomyAudit& Audit() const { return _audit; }
  // The saved progress as the level holds it: levels, buildings, stock, crystals, zones, weapon, workers.
  std::string StateLine();

 private:
  void Attach(double time);
  void Watch();
  void ReportViolations();
  void Say(const std::string& text) { _log.Line(_now, text); }

  engine::World& _world;
  PlayLog _log;
  SceneIndex _scene;
  AutoPlayer _player;
  EconomyAudit _audit;
  Counters _counters;
  bool _attached = false;
  double _now = 0;
  double _nextCheck = 0;
  size_t _reported = 0;
  std::vector<engine::Ref<Scripts::TowerDefence::Triggers::PurchaseTrigger>> _zones;
  std::vector<engine::Ref<Scripts::Core::QuestSystem::QuestBehaviour>> _quests;
  std::vector<engine::Ref<Scripts::UI::Upgrades::Upgrade>> _upgrades;
  engine::ConnectionBag _connections;
};

}  // namespace app::autoplay
