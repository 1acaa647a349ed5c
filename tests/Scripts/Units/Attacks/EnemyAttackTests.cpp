/*
 * Checks that an enemy's attack is passed on to the hero while he exists and is refused once he is
 * destroyed. A recording attack stands in for the real one and notes its targets.
 */
#include "Scripts/Units/Attacks/EnemyAttack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Core.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Attacks {
namespace {

class RecordingAttack : public Scripts::Attacks::Base::Attack {
 public:
  // The list is held by reference, so it must outlive the attack; the test reads it after
  // ownership has moved into EnemyAttack.
  RecordingAttack(std::shared_ptr<Abilities::Damage> damage, std::vector<Base::Unit*>& targets)
      : Attack(engine::LayerMask(), nullptr, std::move(damage), nullptr), _targets(targets) {}
  void PerformAttack(Base::Unit& target) override { _targets.push_back(&target); }

 private:
  std::vector<Base::Unit*>& _targets;
};

TEST(EnemyAttackTest, ItAimsAtTheHeroWhileHeLives) {
  engine::World world;
  auto* hero = engine::GameObject::Create("Hero")->AddComponent<Player::PlayerUnit>();
  auto damage = std::make_shared<Abilities::Damage>(Abilities::DamageSettings{});
  std::vector<Base::Unit*> targets;
  EnemyAttack attack(hero, std::make_unique<RecordingAttack>(damage, targets), damage);

  EXPECT_TRUE(attack.TryPerformAttack());
  EXPECT_EQ(targets, std::vector<Base::Unit*>{hero});
  // Destroys at once, without a tick, so the next attempt already has to notice that the hero is
  // gone.
  engine::Object::DestroyImmediate(hero->gameObject());
  EXPECT_FALSE(attack.TryPerformAttack());
  EXPECT_EQ(targets.size(), 1u);
}

}  // namespace
}  // namespace Scripts::Units::Attacks
