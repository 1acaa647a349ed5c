/*
 * Checks that a theft raised through EventsHolder reaches the current world's listeners once per
 * raise, with the thief itself as the argument. Listeners are tied to the world in which they
 * subscribed, so a raise made under another world must not reach them.
 */
#include "Scripts/Progression/EventsHolder.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Scripts/Units/EnemyUnit.h"

namespace Scripts::Progression {
namespace {

TEST(EventsHolderTest, EachTheftReachesTheListenersOfItsWorldWithTheThief) {
  engine::World world;
  auto* thief = engine::GameObject::Create("Thief")->AddComponent<Units::EnemyUnit>();
  std::vector<Units::EnemyUnit*> heard;
  EventsHolder::StealingPerformed().Subscribe([&](Units::EnemyUnit& enemy) { heard.push_back(&enemy); });

  EventsHolder::RaiseStealingPerformed(*thief);
  EventsHolder::RaiseStealingPerformed(*thief);
  EXPECT_EQ(heard, (std::vector<Units::EnemyUnit*>{thief, thief}));

  {
    // This world is the current one until the block ends, so the stranger's theft finds no
    // listener and the count stays at 2.
    engine::World other;
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<Units::EnemyUnit>();
    EventsHolder::RaiseStealingPerformed(*stranger);
  }
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace Scripts::Progression
