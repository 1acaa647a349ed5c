// The shipped level at its busiest: everything bought (every building, both towers at each spot, the
// shops), ten workers gathering, a hundred thieves and brutes of a late wave going for the stock, the
// zones and a hundred loose items lying about. One iteration is one frame at 60 frames a second; the
// enemies that die or escape are replaced between frames (outside the timing), so every frame carries
// the same load.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Core.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceTemplates.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

namespace {

using namespace engine;
constexpr float kDt = 1.0f / 60.0f;

// The game booted the way the runner boots it, on a store of its own.
struct Level {
  explicit Level(std::shared_ptr<PrefsStore> store) : prefs(std::move(store)), world(7) {
    Random::InitState(7);
    TypeRegistry& types = world.Service<TypeRegistry>();
    ZorrelCommons::Runtime::RegisterFrameworkTypes(types);
    Scripts::RegisterScriptTypes(types);
    SceneManager::SetBuildList(LoadBuildList(ZORREL_CONTENT_DIR));
    Application::ResetQuitRequest();
    SceneManager::LoadScene(0);
    for (float t = 0; t < 10 && !Booted(); t += kDt) world.Tick(kDt);
  }
  ~Level() { SceneManager::SetBuildList({}); }
  bool Booted() const {
    const auto* scope = world.FindObjectOfType<Scripts::Core::GameBootstrapper>();
    return scope && scope->built();
  }
  IObjectResolver& Container() const { return *world.FindObjectOfType<Scripts::Core::GameBootstrapper>()->container(); }

  PrefsScope prefs;
  World world;
};

struct BusyLevel {
  BusyLevel() : store(std::make_shared<MemoryPrefsStore>()) {
    // A first boot learns every pay-in zone's key and marks it bought; the second boot builds it all.
    {
      auto first = std::make_unique<Level>(store);
      using Scripts::Progression::GameProgression;
      for (auto* zone : first->world.FindObjectsOfType<Scripts::TowerDefence::Triggers::PurchaseTrigger>(true))
        if (const Scripts::Progression::SaveKey* key = zone->SaveKey()) {
          GameProgression::SetUnlocked(*key);
          GameProgression::SetPurchased(*key);
        }
      const auto& workers = first->Container().Resolve<Scripts::Core::GameSettings>().MinionTemplates();
      for (int type = 1; type <= 3; ++type)
        if (const Scripts::Minions::Minion* worker = workers.GetMinionTemplate(static_cast<Scripts::Money::ResourceType>(type)))
          if (const auto* config = dynamic_cast<const Scripts::Minions::Minion_Config*>(worker->Config()))
            if (const Scripts::Progression::SaveKey* key = config->SaveKey()) GameProgression::SetPurchased(*key);
      Scripts::Progression::GameProgression::SetPassedLevelsCount(2);
    }
    level = std::make_unique<Level>(store);
    World& world = level->world;
    Random::InitState(11);
    // The three bought workers come with the level; seven more of their kinds join them.
    const auto& workers = level->Container().Resolve<Scripts::Core::GameSettings>().MinionTemplates();
    auto& minions = level->Container().Resolve<Scripts::Minions::MinionsContainer>();
    for (int i = static_cast<int>(minions.AllMinions().size()); i < 10; ++i)
      minions.InstantiateMinion(workers.GetMinionTemplate(static_cast<Scripts::Money::ResourceType>(1 + i % 3)));
    auto& assets = world.Service<AssetDatabase>();
    thief = assets.Load<Scripts::Units::Base::Configs::EnemyConfig>("config.enemy.thief").Get();
    brute = assets.Load<Scripts::Units::Base::Configs::EnemyConfig>("config.enemy.brute").Get();
    Scripts::Idler::IdlerItem* wood =
        level->Container().Resolve<Scripts::Core::GameSettings>().ResourceTemplates().GetTemplate(Scripts::Money::ResourceType::Wood);
    for (int i = 0; i < 100; ++i)
      Instantiate(wood, Vector3(Random::Range(-25.0f, 25.0f), 0.1f, Random::Range(-25.0f, 25.0f)), Quaternion::identity);
    TopUp();
    for (int i = 0; i < 30; ++i) world.Tick(kDt);
  }

  // Enemies in from both roads until a hundred are about.
  void TopUp() {
    const int alive = static_cast<int>(level->world.FindObjectsOfType<Scripts::Units::EnemyUnit>().size());
    auto& factory = level->Container().Resolve<Scripts::Units::Spawner::EnemyFactory>();
    for (int i = alive; i < 100; ++i) {
      const bool north = (spawned++ % 2) == 0;
      const Vector3 at = north ? Vector3(Random::Range(-3.0f, 3.0f), 0, 30) : Vector3(-30, 0, Random::Range(9.0f, 15.0f));
      factory.Create(spawned % 10 == 0 ? brute : thief, at, Quaternion::identity);
    }
  }

  std::shared_ptr<MemoryPrefsStore> store;
  std::unique_ptr<Level> level;
  Scripts::Units::Base::Configs::EnemyConfig* thief = nullptr;
  Scripts::Units::Base::Configs::EnemyConfig* brute = nullptr;
  int spawned = 0;
};

void BM_LevelBusiestFrame(benchmark::State& state) {
  BusyLevel busy;
  if (!busy.level->Booted()) {
    state.SkipWithError("the shipped level did not boot");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    busy.level->world.Tick(kDt);
    if (++frames % 30 == 0) {
      state.PauseTiming();
      busy.TopUp();
      state.ResumeTiming();
    }
  }
  const World& world = busy.level->world;
  state.counters["enemies"] = static_cast<double>(world.FindObjectsOfType<Scripts::Units::EnemyUnit>().size());
  state.counters["towers"] = static_cast<double>(world.FindObjectsOfType<Scripts::TowerDefence::Towers::Tower>().size());
  state.counters["workers"] = static_cast<double>(world.FindObjectsOfType<Scripts::Minions::Minion>().size());
  state.counters["items"] = static_cast<double>(Scripts::Idler::IdlerItem::AllItems().size());
}
BENCHMARK(BM_LevelBusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
