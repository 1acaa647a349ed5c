/*
 * Runs waves of enemies through the spawner frame by frame and checks who appears, where and when.
 * A test builds the scene with BuildAll, makes a wave from JSON presets, hands it to StartWave
 * with a delay, and then ticks. The spawner works through the presets, makes enemies at the point
 * their key names, counts them, and raises EnemiesSpawned and WaveCompleted. Enemies that cannot
 * be made still count, because the wave could otherwise never end. The factory, the lookup of
 * spawn points and the choice of an exit for fleeing enemies are tested directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Units/Deaths/UnitDeath.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Units/Spawner/SpawnerFixture.h"

namespace Scripts::Units::Spawner::Testing {
namespace {

using Levels::Testing::kDt;

// One scenario: the presets as JSON and the running total of spawned enemies after each frame. The
// length of "spawned" also sets how many frames are run. In the first case the thief preset spawns
// in frames 1 and 3 and the brute preset in frames 1, 2 and 3, which adds up to 2, 3, 5. In the
// second, the last thief comes in frame 3 and the brute, held back by the pause, in frame 9.
struct TimelineCase {
  const char* name;
  std::vector<std::string> presets;
  std::vector<int> spawned;  // after each frame of 0.25 s
};

// Joins the spawner scene with a timeline as parameter, so each case runs in a freshly built
// scene.
class SpawnTimelineTest : public SpawnerTest, public ::testing::WithParamInterface<TimelineCase> {};

// Frames of 0.25 s; a cool-down of 0.5 s spawns every second frame.
const TimelineCase kTimelines[] = {
    {"PresetsWithoutAPauseRunSideBySideEachAtItsOwnPace",
     {Preset({{"thief", 2}}, 0.5f, 0), Preset({{"brute", 3}}, 0.25f, 0)},
     {2, 3, 5, 5, 5}},
    {"APauseAfterAPresetHoldsTheNextUntilItsEnemiesAreOutAndThePauseIsOver",
     {Preset({{"thief", 2}}, 0.5f, 1.0f), Preset({{"brute", 1}}, 0.5f, 0)},
     {1, 1, 2, 2, 2, 2, 2, 2, 3, 3}},
    {"ABurstPresetSpawnsItsWholeGroupInOneFrame",
     {Preset({{"thief", 2}, {"brute", 1}}, 0, 0.5f), Preset({{"brute", 1}}, 0.5f, 0)},
     {3, 3, 3, 4, 4}},
    {"AnEmptyPresetIsDroppedInAFrameOfItsOwn",
     {Preset({}, 0.5f, 0), Preset({{"thief", 1}}, 0.5f, 0)},
     {0, 1, 1}},
};

// Starts with no delay, so the first frame run is already the first entry of the timeline. The
// final total is also compared with the enemies really in the scene, since the spawner's counter
// alone would not show that they were made.
TEST_P(SpawnTimelineTest, SpawnsOnTheExpectedFrames) {
  BuildAll();
  auto wave = Wave(GetParam().presets);
  enemySpawner->StartWave(*wave, 0);
  EXPECT_EQ(RunFrames(static_cast<int>(GetParam().spawned.size())), GetParam().spawned);
  EXPECT_EQ(static_cast<int>(Enemies().size()), GetParam().spawned.back());
  EXPECT_TRUE(enemySpawner->AllEnemiesWereSpawned());
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EnemySpawner, SpawnTimelineTest, ::testing::ValuesIn(kTimelines),
                         [](const auto& info) { return std::string(info.param.name); });

class EnemySpawnerTest : public SpawnerTest {};

// Covers both ways of spawning: with cool-down 0 the group comes at once, with 0.25 s one enemy
// comes per frame. Either way the order must follow the group, two thieves and then three brutes.
TEST_F(EnemySpawnerTest, EachEnemyIsMadeFromTheConfigAtItsPlaceInTheGroupAtTheSpawnPoint) {
  BuildAll();
  for (float cooldown : {0.0f, 0.25f}) {
    auto wave = Wave({Preset({{"thief", 2}, {"brute", 3}}, cooldown, 0)});
    enemySpawner->StartWave(*wave, 0);
    // Enemies of the first round stay in the scene, so the second round looks only at those from
    // index 5 on. Counting after StartWave also shows that the call itself makes none.
    const size_t before = Enemies().size();
    // Five enemies at one per frame need five frames; the sixth shows that no extra one follows.
    Tick(6);
    const std::vector<EnemyUnit*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), before + 5) << "cool-down " << cooldown;
    const std::vector<Base::Configs::UnitConfig*> expected = {thief, thief, brute, brute, brute};
    for (size_t i = 0; i < 5; ++i) {
      EnemyUnit* enemy = enemies[before + i];
      EXPECT_EQ(enemy->Config(), expected[i]) << "cool-down " << cooldown << ", enemy " << i;
      EXPECT_TRUE(Near(enemy->transform()->position(), engine::Vector3{0, 0, 20}));
      EXPECT_EQ(enemy->Game(), game) << "made through the container, so injected";
    }
  }
}

TEST_F(EnemySpawnerTest, SpawningPausesWhileNoStockIsLeftAndGoesOnWhereItStopped) {
  BuildAll();
  auto wave = Wave({Preset({{"thief", 3}}, 0.5f, 0)});
  enemySpawner->StartWave(*wave, 0);
  Tick();
  EXPECT_EQ(enemySpawner->SpawnedEnemiesCount(), 1);
  // Empties the stock right after the first thief. The eight frames that follow would be enough
  // for the other two, so a count still at 1 means that spawning is held.
  warehouse->Resource()->SetCurrentValue(0);
  Tick(8);
  EXPECT_EQ(enemySpawner->SpawnedEnemiesCount(), 1);
  warehouse->Resource()->SetCurrentValue(10);
  // The cool-down did not run meanwhile: one more frame of it is left.
  EXPECT_EQ(RunFrames(4), (std::vector<int>{1, 2, 2, 3}));
}

// The forced key wins while it is set: the thief appears at the south point, z = -20. Once it is
// unset, the next wave goes by its preset's own key again and appears in the north, z = 20.
TEST_F(EnemySpawnerTest, AForcedSpawnPointReplacesThePresetsOwnUntilUnset) {
  BuildAll();
  enemySpawner->SetSpawnPoint(southKey);
  // The siege preset names no spawn point, so it depends on the forced one.
  auto siegeWave = std::make_unique<TowerDefence::Waves::SiegeEnemyWave>();
  ASSERT_TRUE(engine::SetField(*siegeWave, "_enemiesArray",
                               R"([{"_spawnCooldown":0,"_enemyGroup":[{"_enemyConfig":{"asset":"thief"},"_count":1}]}])")
                  .Ok());
  enemySpawner->StartWave(*siegeWave, 0);
  Tick();
  ASSERT_EQ(Enemies().size(), 1u);
  EXPECT_TRUE(Near(Enemies().back()->transform()->position(), engine::Vector3{0, 0, -20}));

  enemySpawner->UnsetSpawnPoint();
  auto wave = Wave({Preset({{"thief", 1}}, 0, 0)});
  enemySpawner->StartWave(*wave, 0);
  Tick();
  ASSERT_EQ(Enemies().size(), 2u);
  EXPECT_TRUE(Near(Enemies().back()->transform()->position(), engine::Vector3{0, 0, 20}));
}

// A siege ends while its last preset still waits out its pause, its enemies all sent: the forced spawn
// point goes with the siege, and the waiting preset leaves quietly, with nothing left out to report.
TEST_F(EnemySpawnerTest, APresetThatSentAllItsEnemiesLeavesQuietlyWhenItsForcedPointIsUnset) {
  BuildAll();
  engine::LogCapture logs;
  enemySpawner->SetSpawnPoint(southKey);
  auto siegeWave = std::make_unique<TowerDefence::Waves::SiegeEnemyWave>();
  ASSERT_TRUE(engine::SetField(*siegeWave, "_enemiesArray",
                               R"([{"_spawnCooldown":0,"_delayToStartNextEnemiesPreset":2,"_enemyGroup":[{"_enemyConfig":{"asset":"thief"},"_count":1}]}])")
                  .Ok());
  // With cool-down 0 the only thief comes in the first frame, and the preset then stays for its
  // pause of 2 s. The three frames after the unset cover 0.75 s of it, so the preset is caught
  // while it waits without a point.
  enemySpawner->StartWave(*siegeWave, 0);
  Tick();
  ASSERT_EQ(Enemies().size(), 1u);
  enemySpawner->UnsetSpawnPoint();
  Tick(3);
  EXPECT_FALSE(logs.ContainsSubstring(engine::LogType::Error, "no spawn point carries")) << "nothing was left out";
  EXPECT_EQ(Enemies().size(), 1u);
}

// The thieves come in frames 1, 3 and 5. Completion needs two things together, all enemies spawned
// and none left, so the first death, with two thieves still to come, must not trigger it.
TEST_F(EnemySpawnerTest, TheWaveCompletesOnceOnTheLastDeathOrEscapeAfterAllWereSpawned) {
  BuildAll();
  int completed = 0, spawned = 0;
  enemySpawner->WaveCompleted.Subscribe([&] { ++completed; });
  enemySpawner->EnemiesSpawned.Subscribe([&] { ++spawned; });
  auto wave = Wave({Preset({{"thief", 3}}, 0.5f, 0)});
  enemySpawner->StartWave(*wave, 0);

  Tick();
  Kill(Enemies()[0]);
  EXPECT_EQ(completed, 0) << "the rest of the wave is still to come";
  Tick(4);
  ASSERT_EQ(enemySpawner->SpawnedEnemiesCount(), 3);
  EXPECT_EQ(spawned, 1);
  EXPECT_TRUE(enemySpawner->AllEnemiesWereSpawned());
  // Killed enemies are still listed here, which is why the indexes 1 and 2 go on meaning the
  // second and third thief.
  Kill(Enemies()[1]);
  EXPECT_EQ(completed, 0);
  EnemyUnit* last = Enemies()[2];
  last->RaiseEnemyRanAway();
  EXPECT_EQ(completed, 1) << "an escape ends the wave as a death does";
  // The same enemy now dies after having escaped. He has already been counted out, so this must
  // not complete the wave again, nor may the 3 s that follow.
  Kill(last);
  Tick(12);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(spawned, 1);
}

TEST_F(EnemySpawnerTest, AStoppedWaveNeverCompletesAndANewWaveCountsOnlyItsOwnEnemies) {
  BuildAll();
  int completed = 0;
  enemySpawner->WaveCompleted.Subscribe([&] { ++completed; });
  auto wave = Wave({Preset({{"thief", 2}}, 0, 0)});
  enemySpawner->StartWave(*wave, 0);
  Tick();
  const std::vector<EnemyUnit*> first = Enemies();
  ASSERT_EQ(first.size(), 2u);
  // Stopping drops the wave but leaves its enemies alive and its count at 2 until the next start.
  // One of them is killed while no wave runs, the other after the new wave has ended, and neither
  // may raise WaveCompleted.
  enemySpawner->Stop();
  EXPECT_FALSE(enemySpawner->HasWave());
  EXPECT_FALSE(enemySpawner->AllEnemiesWereSpawned());
  Kill(first[0]);
  Tick(2);
  EXPECT_EQ(enemySpawner->SpawnedEnemiesCount(), 2) << "nothing more spawns";
  EXPECT_EQ(completed, 0);

  auto next = Wave({Preset({{"brute", 1}}, 0, 0)});
  enemySpawner->StartWave(*next, 0);
  Tick();
  // The count begins again at 1 with the new wave and does not go on to 3.
  EXPECT_EQ(enemySpawner->SpawnedEnemiesCount(), 1);
  Kill(Enemies().back());
  EXPECT_EQ(completed, 1);
  Kill(first[1]);
  EXPECT_EQ(completed, 1) << "an enemy of the stopped wave is not the new wave's";
}

// Three kinds of nothing are tried: a wave without presets, a preset without a group, and a group
// with count 0. With no death to wait for, the spawner has to end the wave itself, and it still
// raises both events once.
TEST_F(EnemySpawnerTest, AWaveOfNoEnemiesCompletesInTheNextFrame) {
  BuildAll();
  for (const std::vector<std::string>& presets :
       {std::vector<std::string>{}, std::vector<std::string>{Preset({}, 0.5f, 0), Preset({{"thief", 0}}, 0, 0)}}) {
    SCOPED_TRACE(presets.size());
    int completed = 0, spawned = 0;
    // The scoped connections end with each round. They must, because the handlers refer to
    // counters that live only that long.
    engine::ScopedConnection onCompleted = enemySpawner->WaveCompleted.Subscribe([&] { ++completed; });
    engine::ScopedConnection onSpawned = enemySpawner->EnemiesSpawned.Subscribe([&] { ++spawned; });
    auto wave = Wave(presets);
    enemySpawner->StartWave(*wave, 0);
    EXPECT_EQ(completed, 0) << "not inside StartWave, whose caller may not listen yet";
    Tick();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(enemySpawner->AllEnemiesWereSpawned());
    Tick(4);
    EXPECT_EQ(completed, 1);
  }
}

// The delay of 1 s is four frames. Stop comes after two of them, and the eight frames that follow
// would have been more than enough for the start to happen.
TEST_F(EnemySpawnerTest, AStopCallsOffAStartStillWaitingForItsDelay) {
  BuildAll();
  auto wave = Wave({Preset({{"thief", 1}}, 0, 0)});
  enemySpawner->StartWave(*wave, 1.0f);
  Tick(2);
  enemySpawner->Stop();
  Tick(8);
  EXPECT_FALSE(enemySpawner->HasWave());
  EXPECT_TRUE(Enemies().empty());

  // A start asked for after the stop runs as usual.
  enemySpawner->StartWave(*wave, 1.0f);
  Tick(5);
  EXPECT_EQ(Enemies().size(), 1u);
}

// The two thieves have nowhere to appear, so they are reported and counted as spawned without
// being made. That leaves the brute as the only enemy out, and his death completes the wave.
TEST_F(EnemySpawnerTest, APresetWhoseKeyNoSpawnPointCarriesIsReportedAndCountedSoTheWaveCanEnd) {
  AddKey("west");
  BuildAll();
  engine::LogCapture logs;
  int completed = 0;
  enemySpawner->WaveCompleted.Subscribe([&] { ++completed; });
  auto wave = Wave({Preset({{"thief", 2}}, 0.5f, 0, "west"), Preset({{"brute", 1}}, 0, 0)});
  enemySpawner->StartWave(*wave, 0);
  Tick(3);
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "no spawn point carries the key 'west'; 2 enemies"));
  ASSERT_EQ(Enemies().size(), 1u);
  EXPECT_TRUE(enemySpawner->AllEnemiesWereSpawned());
  Kill(Enemies().front());
  EXPECT_EQ(completed, 1);
}

// Keys can be named in two places, by a preset in a level's wave and by a siege, and the check
// goes through both. Here the second wave of level 2 names "west" and the siege names "east",
// while the first wave's point exists, so two errors are due. The returned number must agree with
// the errors logged.
TEST_F(EnemySpawnerTest, KeysThatLevelsOrSiegesNameWithoutASpawnPointAreReportedAtTheStart) {
  AddKey("west");
  SpawnPointKey* east = AddKey("east");
  ASSERT_TRUE(engine::SetField(*levels[1], "_enemyWaves",
                               "[{\"_enemiesArray\":[" + Preset({{"thief", 1}}, 0, 0) + "]},{\"_enemiesArray\":[" +
                                   Preset({{"thief", 1}}, 0, 0, "west") + "]}]")
                  .Ok());
  auto& assets = world.Service<engine::AssetDatabase>();
  auto* raid = assets.Add("raid", std::make_unique<Sieges::EnemySiegePreset>()).Get();
  // The error quotes this name, so it has to be set for the message to be recognised.
  raid->SetName("Raid");
  ASSERT_TRUE(engine::SetFieldRef(*raid, "_enemySpawnPoint", east).Ok());
  ASSERT_TRUE(engine::SetField(*settings, "_enemySieges", R"([{"_minPassedLevel":0,"_randomSieges":[{"asset":"raid"}]}])").Ok());
  BuildAll();
  // Opened after BuildAll, so the errors counted come from the explicit call below.
  engine::LogCapture logs;

  EXPECT_EQ(spawnPoints->ReportMissingKeys(*settings), 2);
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "key 'west', named by level 'Level 2 [Config]' wave 2"));
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "key 'east', named by siege 'Raid'"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 2) << "north is carried";
}

TEST_F(EnemySpawnerTest, ADelayedStartWaitsInScaledTimeAndADestroyedSpawnerStartsNothing) {
  BuildAll();
  auto wave = Wave({Preset({{"thief", 1}}, 0, 0)});
  enemySpawner->StartWave(*wave, 1.0f);
  // The caller's wave is gone before the delay ends, so the spawner may not keep a reference to
  // it. After three frames, 0.75 s, nothing has started; after five the wave runs and its thief is
  // out.
  wave.reset();
  Tick(3);
  EXPECT_FALSE(enemySpawner->HasWave());
  Tick(2);
  EXPECT_TRUE(enemySpawner->HasWave()) << "the wave was copied";
  EXPECT_EQ(enemySpawner->SpawnedEnemiesCount(), 1);

  auto later = Wave({Preset({{"thief", 1}}, 0, 0)});
  enemySpawner->StartWave(*later, 1.0f);
  // The start is still pending when its spawner is destroyed. Eight frames outlast the delay of 1
  // s, and the enemy count must stay at the 1 from before.
  engine::Object::Destroy(enemySpawner->gameObject());
  Tick(8);
  EXPECT_EQ(Enemies().size(), 1u);
}

// A cool-down of 1 s puts the spawns in frames 1 and 5. The second finds the arrow of the first
// still there and must renew it, not add another marker.
TEST_F(EnemySpawnerTest, SpawnsAtOnePointShareOneArrowWhoseLifetimeRestartsAtEachSpawn) {
  BuildAll();
  // During a level the spawn point's trigger shows the arrow, whose lifetime then runs.
  EnterTowerDefence();
  auto wave = Wave({Preset({{"thief", 2}}, 1.0f, 0)});
  enemySpawner->StartWave(*wave, 0);
  Tick();
  Markers::DirectionArrow* arrow = north->DirectionArrow();
  ASSERT_NE(arrow, nullptr);
  // Holds the arrow in a way that reads as null once it is destroyed. The plain pointer cannot
  // tell that and must not be used after that point.
  const engine::Ref<Markers::DirectionArrow> firstArrow(arrow);
  EXPECT_EQ(arrow->Target(), northArrowPoint);
  EXPECT_FALSE(arrow->IsEnabled()) << "made hidden";
  Tick(3);
  EXPECT_TRUE(arrow->IsEnabled());
  EXPECT_LT(arrow->Time(), 8.0f) << "a shown arrow's lifetime runs";
  Tick();
  EXPECT_EQ(enemySpawner->SpawnedEnemiesCount(), 2);
  EXPECT_EQ(north->DirectionArrow(), arrow);
  EXPECT_EQ(spawnerMarkers->AllMarkers().size(), 1u);
  EXPECT_FLOAT_EQ(arrow->Time(), 8.0f - kDt) << "restarted by the second spawn, then one late update";

  // It runs out 8 s later; the next spawn there makes a new one.
  Tick(31);
  // After the second spawn 8 - 0.25 = 7.75 s were left, which is exactly 31 frames. The arrow is
  // then on its way out but still exists, and the frames after this check remove it.
  EXPECT_TRUE(arrow->InDestroying());
  Tick(3);
  EXPECT_EQ(firstArrow.Get(), nullptr);
  EXPECT_EQ(north->DirectionArrow(), nullptr);
  auto next = Wave({Preset({{"thief", 1}}, 0, 0)});
  enemySpawner->StartWave(*next, 0);
  Tick();
  ASSERT_NE(north->DirectionArrow(), nullptr);
  EXPECT_FALSE(north->DirectionArrow()->InDestroying());
  EXPECT_EQ(south->DirectionArrow(), nullptr);
}

// A unit that is no enemy.
class Statue : public Base::Unit {
 public:
  // Passes the visitor on to Unit, as a statue has no fields of its own.
  template <class V>
  void Fields(V& v) {
    Unit::Fields(v);
  }
};

TEST_F(EnemySpawnerTest, AConfigWhoseTemplateIsNoEnemyStillCountsSoTheWaveCanEnd) {
  // The type is registered before the first component of it is added.
  world.Service<engine::TypeRegistry>().Component<Statue>("SpawnerTestStatue");
  AddConfig("broken", engine::GameObject::CreateInScene("Statue", templates)->AddComponent<Statue>());
  BuildAll();
  int completed = 0;
  enemySpawner->WaveCompleted.Subscribe([&] { ++completed; });
  auto wave = Wave({Preset({{"broken", 1}}, 0, 0)});
  enemySpawner->StartWave(*wave, 0);
  Tick();
  EXPECT_TRUE(Enemies().empty());
  EXPECT_TRUE(enemySpawner->AllEnemiesWereSpawned());
  // With nobody made there is no death to wait for, so the wave completes in the same frame that
  // counts the enemy.
  EXPECT_EQ(completed, 1);
}

// The new config shares the thief's template, so the enemy must be given the config passed in and
// not the thief's. A null config yields no enemy and does not throw.
TEST_F(EnemySpawnerTest, TheFactoryPutsTheWaveConfigInPlaceAndInitialisesTheEnemy) {
  BuildAll();
  auto* wavesThief = AddConfig("wave thief", thief->Template());
  // A turn of 90 degrees about the y axis takes forward from (0, 0, 1) to (1, 0, 0), the direction
  // checked below.
  const engine::Quaternion facing = engine::Quaternion::Euler(0, 90, 0);
  EnemyUnit* enemy = factory->Create(wavesThief, {4, 0, 7}, facing);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->Config(), wavesThief);
  EXPECT_TRUE(Near(enemy->transform()->position(), engine::Vector3{4, 0, 7}));
  EXPECT_TRUE(Near(enemy->transform()->forward(), engine::Vector3{1, 0, 0}));
  EXPECT_NE(enemy->Death(), nullptr) << "initialised";
  EXPECT_EQ(Enemies(), std::vector<EnemyUnit*>{enemy});
  EXPECT_EQ(factory->Create(nullptr, {}, engine::Quaternion::identity), nullptr);
}

TEST_F(EnemySpawnerTest, SpawnPointsAreFoundByKeyAndAnUnknownOrRepeatedKeyIsAnError) {
  BuildAll();
  EXPECT_EQ(&spawnPoints->GetSpawnPoint(northKey), north);
  EXPECT_EQ(&spawnPoints->GetSpawnPoint(southKey), south);
  SpawnPointKey* west = AddKey("west");
  EXPECT_THROW(spawnPoints->GetSpawnPoint(west), engine::EngineError);
  EXPECT_THROW(spawnPoints->GetSpawnPoint(nullptr), engine::EngineError);

  // Two points now carry the north key. Injection rejects the repeated key at once, before any
  // lookup could pick one of the two.
  auto* twin = MakeSpawnPoint("Second North", northKey, {});
  ASSERT_TRUE(engine::SetFieldRefs(*spawnPoints, "_spawnPoints", {north, twin}).Ok());
  EXPECT_THROW(spawnerContainer->Inject(*spawnPoints), engine::EngineError);
}

// Without exits the answer is null, so callers have to be ready for that.
TEST(EnemyRunAwayPointsTest, TheClosestExitWinsAndTheEarlierOneOnATie) {
  engine::World world;
  auto* points = engine::GameObject::Create("Exits")->AddComponent<EnemyRunAwayPoints>();
  EXPECT_EQ(points->GetClosest({}), nullptr);
  auto makeExit = [](const engine::Vector3& position) {
    engine::Transform* exit = engine::GameObject::Create("Exit")->transform();
    exit->SetPosition(position);
    return exit;
  };
  engine::Transform* east = makeExit({10, 0, 0});
  engine::Transform* west = makeExit({-10, 0, 0});
  engine::Transform* high = makeExit({0, 9, 0});
  ASSERT_TRUE(engine::SetFieldRefs(*points, "_points", {east, west, high}).Ok());
  // The distances are 10, 10 and 9, so the high exit wins.
  EXPECT_EQ(points->GetClosest({0, 0, 0}), high) << "three-dimensional distance";
  // From here the high exit is 14 away and the other two about 11.2 each. Measured on the ground
  // plane alone, the high exit would be at distance 0 and win, so this case proves that height
  // counts.
  EXPECT_EQ(points->GetClosest({0, -5, 0}), east) << "a tie keeps the earlier exit";
  // The west exit is 2 away, the high one about 12 and the east one 18, so a later entry wins when
  // it is strictly closer.
  EXPECT_EQ(points->GetClosest({-8, 0, 0}), west);
}

}  // namespace
}  // namespace Scripts::Units::Spawner::Testing
