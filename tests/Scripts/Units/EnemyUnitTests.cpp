/*
 * Checks the parts that hang on an enemy: its turning toward a target, its navigation agent and
 * its direction arrow. Each one depends on a condition that can change at run time, namely an
 * enabled flag, the enemy's health, or whether it is on screen. The tests switch that condition
 * and watch the part follow.
 */
#include <gtest/gtest.h>

#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Units {
namespace {

using engine::Vector3;

class EnemyUnitTest : public Extensions::testing::SceneFixture {};

TEST_F(EnemyUnitTest, LookAtTurnsTowardTheTargetOnlyWhileEnabled) {
  EnemyUnit* enemy = MakeEnemy("Thief");
  // The tick sets the frame time that later UpdateView() calls use: speed 5 * 0.1 s = 0.5, half of
  // the remaining turn per call.
  world.Tick(0.1f);
  UnitLookAt* lookAt = enemy->LookAt();
  ASSERT_NE(lookAt, nullptr);
  lookAt->SetTargetPosition({0, 0, -10});
  lookAt->UpdateView();
  EXPECT_TRUE(Near(enemy->transform()->forward(), Vector3::forward));
  lookAt->SetIsEnabled(true);
  lookAt->UpdateView();
  // One frame at speed 5 turns half of the way around from +z.
  EXPECT_NEAR(lookAt->Angle(), 90.0f, 0.5f);
  // Each call halves what is left, 90, 45, 22.5 degrees and so on, so thirty calls bring the angle
  // practically to zero.
  for (int i = 0; i < 30; ++i) lookAt->UpdateView();
  EXPECT_NEAR(lookAt->Angle(), 0.0f, 0.5f);
}

TEST_F(EnemyUnitTest, TheAgentIsEnabledOnlyWhileTheEnemyLives) {
  EnemyUnit* enemy = MakeEnemy("Thief");
  enemy->Agent()->DisableAgent();
  EXPECT_FALSE(enemy->NavigationAgent()->enabled());
  enemy->Health().SetCurrentValue(0);
  // A call made at zero health is ignored and not remembered: after health returns to 50,
  // EnableAgent() has to be called again.
  enemy->Agent()->EnableAgent();
  EXPECT_FALSE(enemy->NavigationAgent()->enabled());
  enemy->Health().SetCurrentValue(50);
  enemy->Agent()->EnableAgent();
  EXPECT_TRUE(enemy->NavigationAgent()->enabled());
}

TEST_F(EnemyUnitTest, TheArrowFollowsTheThiefsVisibility) {
  Markers::Data::MarkerTemplates record;
  ASSERT_TRUE(engine::SetFieldRef(record, "_warehouseArrowTemplate", MakeArrowTemplate()).Ok());
  auto* hero = engine::GameObject::Create("Hero")->AddComponent<Player::PlayerUnit>();
  Markers::MarkersManager markers(engine::GameObject::Create("Markers")->transform(), record, hero);
  auto* settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<Core::GameSettings>()).Get();

  EnemyUnit* thief = MakeEnemy("Thief");
  auto* status = thief->gameObject()->AddComponent<Core::Components::VisibleStatusCallbacks>();
  auto* visible = thief->gameObject()->AddComponent<EnemyDirectionArrowVisible>();
  ASSERT_TRUE(engine::SetFieldRef(*visible, "_enemyUnit", thief).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*thief, "_visibleStatus", status).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*thief, "_directionArrowVisible", visible).Ok());
  visible->Construct(*settings);

  // Without a camera the thief counts as off screen.
  Extensions::UnitExtensions::AddDirectionArrow(thief, markers);
  ASSERT_TRUE(thief->DirectionArrow()->IsEnabled());
  status->BecameVisible.Invoke();
  EXPECT_FALSE(thief->DirectionArrow()->IsEnabled());
  status->BecameInvisible.Invoke();
  EXPECT_TRUE(thief->DirectionArrow()->IsEnabled());

  // The arrow is on at this point, so a listener that was still connected would switch it off on
  // BecameVisible. The tick lets the destruction take effect before the event is raised.
  engine::Object::Destroy(visible);
  Tick(0.05f);
  status->BecameVisible.Invoke();
  EXPECT_TRUE(thief->DirectionArrow()->IsEnabled()) << "a destroyed visibility component no longer listens";
}

}  // namespace
}  // namespace Scripts::Units
