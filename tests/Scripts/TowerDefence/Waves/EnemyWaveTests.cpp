/*
 * Checks the enemy-wave records: their defaults, how enemy counts add up from amounts through
 * presets to the whole wave, and what a clone keeps. Waves are filled from JSON by field name and
 * read back through the getters.
 */
#include "Scripts/TowerDefence/Waves/EnemyWave.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Serialization/Fields.h"

namespace Scripts::TowerDefence::Waves {
namespace {

// An amount stands for one enemy by default, yet a fresh preset has no amounts and so counts none.
TEST(EnemyWaveTest, NewRecordsHaveTheirDefaults) {
  const EnemyConfigAmount amount;
  EXPECT_EQ(amount.Count(), 1);
  const TowerDefenceEnemiesPreset preset;
  EXPECT_EQ(preset.SpawnCooldown(), 0.5f);
  EXPECT_EQ(preset.DelayToStartNextEnemiesPreset(), 0);
  EXPECT_EQ(preset.GetEnemiesCount(), 0);
  const SiegeEnemyWave wave;
  EXPECT_EQ(wave.StartWaveDelay(), 0);
  EXPECT_TRUE(wave.GetEnemyPresets().empty());
  EXPECT_EQ(wave.GetTotalEnemiesCount(), 0);
}

TEST(EnemyWaveTest, ATowerDefenceWaveCountsEveryEnemyOfEveryPresetInOrder) {
  TowerDefenceEnemyWave wave;
  ASSERT_TRUE(engine::SetField(wave, "_title", "Wave 1").Ok());
  ASSERT_TRUE(engine::SetField(wave, "_reward", R"([{"_resourceType":0,"_amount":25}])").Ok());
  // An amount without a count sends one enemy.
  ASSERT_TRUE(engine::SetField(wave, "_enemiesArray",
                               R"([{"_spawnCooldown":0.25,"_delayToStartNextEnemiesPreset":3,)"
                               R"("_enemyGroup":[{"_count":3},{"_count":2}]},)"
                               R"({"_enemyGroup":[{}]},)"
                               R"({"_enemyGroup":[]}])")
                  .Ok());

  // The presets count 3 + 2 = 5, 1 and 0, six in total. The empty group keeps its place in the
  // list. The pointers lead into the wave's own array, so they must not be used once that array is
  // replaced.
  const std::vector<const EnemiesPreset*> presets = wave.GetEnemyPresets();
  ASSERT_EQ(presets.size(), 3u);
  EXPECT_EQ(presets[0], &wave.EnemiesArray()[0]);
  EXPECT_EQ(presets[0]->GetEnemiesCount(), 5);
  EXPECT_EQ(presets[0]->SpawnCooldown(), 0.25f);
  EXPECT_EQ(presets[0]->DelayToStartNextEnemiesPreset(), 3);
  EXPECT_EQ(presets[1]->GetEnemiesCount(), 1);
  // Left out of the JSON, so the default applies.
  EXPECT_EQ(presets[1]->SpawnCooldown(), 0.5f);
  EXPECT_EQ(presets[2]->GetEnemiesCount(), 0);
  EXPECT_EQ(wave.GetTotalEnemiesCount(), 6);
  ASSERT_EQ(wave.RewardDatas().size(), 1u);
}

TEST(EnemyWaveTest, ACloneKeepsItsKindAndCountsAfterTheSourceChanges) {
  SiegeEnemyWave wave;
  ASSERT_TRUE(engine::SetField(wave, "_startWaveDelay", "4").Ok());
  ASSERT_TRUE(engine::SetField(wave, "_enemiesArray", R"([{"_enemyGroup":[{"_count":4}]},{"_enemyGroup":[{"_count":2}]}])").Ok());

  // Cloned into a base pointer, so the cast below proves that the siege kind came along; emptying
  // the source afterwards shows that the 4 + 2 enemies are the copy's own.
  const std::unique_ptr<EnemyWave> copy = wave.Clone();
  ASSERT_TRUE(engine::SetField(wave, "_enemiesArray", "[]").Ok());
  const auto* siege = dynamic_cast<const SiegeEnemyWave*>(copy.get());
  ASSERT_NE(siege, nullptr);
  EXPECT_EQ(siege->StartWaveDelay(), 4);
  EXPECT_EQ(copy->GetTotalEnemiesCount(), 6);
  // The copy's presets are its own.
  EXPECT_EQ(copy->GetEnemyPresets()[0], &siege->EnemiesArray()[0]);
  EXPECT_EQ(wave.GetTotalEnemiesCount(), 0);
}

}  // namespace
}  // namespace Scripts::TowerDefence::Waves
