/*
 * Connects a scripted player and an economy audit to a running game, and turns the game's events
 * into counters and log lines. AfterFrame drives it: it waits for the bootstrapper's scope to be
 * built, attaches once, then runs the audit's frame work, a full check about once per game second
 * and, last, the player's move. The player, the audit and the state line share one scene index,
 * which is invalidated before each periodic check. Finish writes the final state and the summary.
 */
#include "Autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Sieges/EnemySiege.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseBuildingCallback.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/UI/Upgrades/Upgrade.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace app::autoplay {

using Scripts::Levels::Game;
using Scripts::TowerDefence::Triggers::PurchaseTrigger;

namespace {

// The progression counts levels from 0 and these log lines from 1, so index 0 reads as level 1.
int LevelNumber() { return Scripts::Progression::GameProgression::CurrentGameLevel() + 1; }

}  // namespace

// The player and the audit are handed the scene index here, so the class has to declare it before
// them: members are built in declaration order.
Autoplay::Autoplay(engine::World& world, PlayLog::Sink sink) : _world(world), _log(std::move(sink)), _scene(world), _player(world, _scene), _audit(world, _scene) {
  _player.onBuying = [this](Scripts::UI::Upgrades::Upgrade& upgrade) {
    engine::Ref<Scripts::UI::Upgrades::Upgrade> ref(&upgrade);
    // An item can be bought more than once. A second subscription would count one purchase twice
    // and trip the audit's limit of one purchase per frame.
    if (std::find(_upgrades.begin(), _upgrades.end(), ref) != _upgrades.end()) return;
    _upgrades.push_back(ref);
    _connections += upgrade.PurchasePerformed.Subscribe([this] { _audit.NoteShopPurchase(); });
    _connections += upgrade.UpgradePerformed.Subscribe([this] { _audit.NoteShopPurchase(); });
  };
  _player.onPressed = [this](const std::string& what) {
    // The counts depend on how the text begins (rfind at position 0 is a starts-with test), so
    // rewording it in the player would leave them at zero without an error.
    if (what.rfind("shop: bought", 0) == 0) ++_counters.shopPurchases;
    ++_counters.buttons;
    if (what.rfind("temporary upgrade taken", 0) == 0) ++_counters.upgradesTaken;
    Say(what);
  };
}

Autoplay::~Autoplay() = default;

// Needs a built scope, which AfterFrame has made sure of before calling.
void Autoplay::Attach(double time) {
  auto* scope = _scene.First<Scripts::Core::GameBootstrapper>();
  engine::IObjectResolver& container = *scope->container();
  Game& game = container.Resolve<Game>();
  _connections += game.StateChanged.Subscribe([this](Game::State state) {
    if (state == Game::State::TowerDefence) Say("level started: level " + std::to_string(LevelNumber()));
    if (state == Game::State::Siege) {
      ++_counters.sieges;
      Say("siege started");
    }
    if (state == Game::State::Idle) Say("idle");
  });
  auto& level = game.TowerDefenceGameState();
  _connections += level.WaveCompleted.Subscribe([this] {
    ++_counters.waves;
    Say("wave won: level " + std::to_string(LevelNumber()));
  });
  // Raised once the current level has moved on: the level won is the one before it, or the last.
  _connections += level.LevelWin.Subscribe([this] {
    ++_counters.levelsWon;
    Say("level won: passed " + std::to_string(Scripts::Progression::GameProgression::PassedLevelsCount()));
  });
  _connections += level.LevelLose.Subscribe([this] {
    ++_counters.levelsLost;
    Say("level lost: level " + std::to_string(LevelNumber()));
  });
  _connections += container.Resolve<Scripts::Sieges::EnemySiege>().SiegeCompleted.Subscribe([this] {
    ++_counters.siegesWon;
    Say("siege won");
  });
  // The baseline is taken before the player's first Tick, so what the player earns or spends
  // reaches the audit through the ledger.
  _audit.Start(time);
  Say("play-through started, seed-driven; " + StateLine());
  _attached = true;
  Watch();
}

// Runs at attach and again at each periodic check, to pick up zones and quests that have appeared
// since. The lists of known ones prevent a second subscription, which would double the counts.
// Handlers hold a Ref because the object may be gone by the time its name is wanted.
void Autoplay::Watch() {
  for (PurchaseTrigger* zone : _scene.All<PurchaseTrigger>(true)) {
    engine::Ref<PurchaseTrigger> ref(zone);
    if (std::find(_zones.begin(), _zones.end(), ref) != _zones.end()) continue;
    _zones.push_back(ref);
    _connections += zone->Purchased.Subscribe([this, ref] {
      PurchaseTrigger* bought = ref.Get();
      if (bought == nullptr) return;
      ++_counters.purchases;
      Say("purchase: " + bought->name());
      // A zone without this callback raises just the purchase count, so purchases can exceed
      // buildings plus towers.
      if (auto* callback = bought->GetComponent<Scripts::TowerDefence::Triggers::PurchaseBuildingCallback>()) {
        const bool tower = dynamic_cast<Scripts::TowerDefence::Towers::Tower*>(callback->Building()) != nullptr;
        ++(tower ? _counters.towers : _counters.buildings);
        Say((tower ? "tower bought: " : "building bought: ") + bought->name());
      }
    });
  }
  for (auto* quest : _scene.All<Scripts::Core::QuestSystem::QuestBehaviour>(true)) {
    engine::Ref<Scripts::Core::QuestSystem::QuestBehaviour> ref(quest);
    if (std::find(_quests.begin(), _quests.end(), ref) != _quests.end()) continue;
    _quests.push_back(ref);
    _connections += quest->QuestCompleted.Subscribe([this, ref] {
      ++_counters.quests;
      Say("quest done: " + (ref ? ref->name() : std::string("?")));
    });
  }
}

// The audit closes the frame before the player acts. A charge and a purchase raised by the same
// press in Tick are therefore weighed together on the next frame.
void Autoplay::AfterFrame(double time) {
  _now = time;
  if (!_attached) {
    const auto* scope = _world.FindObjectOfType<Scripts::Core::GameBootstrapper>();
    if (scope == nullptr || !scope->built()) return;
    _scene.Invalidate();
    Attach(time);
    // The first check falls on the next whole second: attached at 3.4, it is due at 4.
    _nextCheck = std::floor(time) + 1;
  }
  _audit.AfterFrame(time);
  if (time + 1e-9 >= _nextCheck) {
    // Adding 1 to the due time keeps checks on whole seconds. After a long frame the missed ones
    // are made up one per frame: due at 4 with the time at 6.5, this frame and the next two check.
    _nextCheck += 1;
    _scene.Invalidate();
    Watch();
    _audit.Check(time);
    ReportViolations();
  }
  _player.Tick(time);
}

void Autoplay::ReportViolations() {
  const auto& violations = _audit.Violations();
  // The first ones tell the story; a broken rule would repeat every second.
  constexpr size_t kShown = 20;
  // Steps past the violations it does not print as well; they still count in the summary and in
  // Failed.
  for (; _reported < violations.size(); ++_reported)
    if (_reported < kShown) _log.Plain(violations[_reported]);
}

// The current level appears here as the raw index from 0, unlike in the lines that use
// LevelNumber. A stock entry such as [name 12/50 L2] gives value, maximum and level, with
// fractions cut off.
std::string Autoplay::StateLine() {
  std::string line = "levels current " + std::to_string(Scripts::Progression::GameProgression::CurrentGameLevel()) + " passed " +
                     std::to_string(Scripts::Progression::GameProgression::PassedLevelsCount());
  line += "; built";
  if (auto* buildings = _scene.First<Scripts::Buildings::BuildingsContainer>(true))
    for (const auto* building : buildings->AllBuildings())
      if (building && building->IsUnlockedAndPurchased()) line += " [" + building->name() + "]";
  line += "; stock";
  for (auto* container : _scene.All<Scripts::Buildings::Base::ResourceContainer>(true))
    if (const auto* stock = container->Resource())
      line += " [" + container->name() + " " + std::to_string(static_cast<int>(stock->CurrentValue())) + "/" +
              std::to_string(static_cast<int>(stock->MaxValue())) + " L" + std::to_string(container->GetCurrentLevel()) + "]";
  if (auto* hero = _scene.First<Scripts::Units::Player::PlayerUnit>(true))
    line += "; crystals " + std::to_string(hero->Resources().Crystals().Value());
  line += "; zones";
  for (const PurchaseTrigger* zone : _scene.All<PurchaseTrigger>(true)) {
    // A bought zone goes at the end of the frame it was disposed in.
    if (!zone->Initialized() || zone->gameObject()->IsDestroying()) continue;
    line += " [" + zone->name();
    for (const auto& row : zone->PurchaseData().CostDataList())
      line += std::string(" ") + ResourceName(row.ResourceType()) + " " + std::to_string(row.Amount());
    line += "]";
  }
  line += "; weapon " + (Scripts::Progression::GameProgression::HasSelectedWeapon() ? Scripts::Progression::GameProgression::CurrentWeaponKey() : std::string("none"));
  line += "; workers " + std::to_string(_scene.All<Scripts::Minions::Minion>(true).size());
  return line;
}

// Also works if the game never attached: the check is skipped and both closing lines are still
// written.
void Autoplay::Finish(double time) {
  _now = time;
  if (_attached) {
    _audit.Check(time);
    ReportViolations();
  }
  const Counters& c = _counters;
  _log.Line(time, "final state: " + (_attached ? StateLine() : std::string("the game scene never started")));
  std::string summary = "summary: " + PlayLog::Fixed(time) + " s; quests " + std::to_string(c.quests) + ", purchases " +
                        std::to_string(c.purchases) + " (buildings " + std::to_string(c.buildings) + ", towers " + std::to_string(c.towers) + "), waves won " +
                        std::to_string(c.waves) + ", levels won " + std::to_string(c.levelsWon) + ", lost " +
                        std::to_string(c.levelsLost) + ", sieges " + std::to_string(c.sieges) + " (won " +
                        std::to_string(c.siegesWon) + "), temporary upgrades " + std::to_string(c.upgradesTaken) +
                        ", shop purchases " + std::to_string(c.shopPurchases) +
                        ", buttons pressed " + std::to_string(c.buttons) + "; economy";
  // The cast relies on resource types being numbered from 0 to kTypes - 1. The figures after a
  // name are restored, created, consumed and lost, in that order.
  for (int t = 0; t < EconomyAudit::kTypes; ++t) {
    const size_t i = static_cast<size_t>(t);
    summary += std::string(" ") + ResourceName(static_cast<Scripts::Money::ResourceType>(t)) + " restored " +
               std::to_string(_audit.Restored()[i]) + " +" + std::to_string(_audit.Created(i)) + " -" +
               std::to_string(_audit.Consumed(i)) + " -" + std::to_string(_audit.Lost(i)) + ";";
  }
  summary += " audit checks " + std::to_string(_audit.Checks()) + ", violations " + std::to_string(_audit.Violations().size());
  _log.Plain(summary);
}

}  // namespace app::autoplay
