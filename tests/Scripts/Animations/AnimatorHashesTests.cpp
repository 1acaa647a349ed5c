/*
 * Compares each constant in the table with the engine's hash of the controller name beside it. A
 * wrong constant would address no parameter or state, or a different one, so the names are spelled
 * out here as text.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Rendering/Animator.h"
#include "Scripts/Animations/AnimatorHashes.h"

namespace Scripts::Animations {
namespace {

TEST(AnimatorHashesTest, EachHashIsTheHashOfItsControllerName) {
  struct Row {
    const char* name;
    int hash;
  };
  // A constant added to AnimatorHashes is not covered until it has a row here, and the count below
  // must grow with it.
  const Row rows[] = {
      {"Idle", AnimatorHashes::Idle},
      {"Movement", AnimatorHashes::Movement},
      {"Attack", AnimatorHashes::Attack},
      {"Upgrade", AnimatorHashes::Upgrade},
      {"Reloading", AnimatorHashes::Reloading},
      {"ReloadingSpeed", AnimatorHashes::ReloadingSpeed},
      {"State", AnimatorHashes::State},
      {"Death", AnimatorHashes::Death},
      {"Aim", AnimatorHashes::Aim},
      {"HoldWeapon", AnimatorHashes::HoldWeapon},
      {"OverrideTorso", AnimatorHashes::OverrideTorso},
      {"AttackSpeed", AnimatorHashes::AttackSpeed},
      {"ToolAttackSpeed", AnimatorHashes::ToolAttackSpeed},
      {"Mining", AnimatorHashes::Mining},
  };
  // A set drops repeats, so two names sharing a hash would leave 13 entries instead of 14.
  std::set<int> distinct;
  for (const Row& row : rows) {
    EXPECT_EQ(row.hash, engine::Animator::StringToHash(row.name)) << row.name;
    distinct.insert(row.hash);
  }
  EXPECT_EQ(distinct.size(), 14u);
}

}  // namespace
}  // namespace Scripts::Animations
