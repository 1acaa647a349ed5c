/*
 * Checks that CapsuleMovable hands a displacement to its CharacterController, keeps it as the
 * direction, and copes with the controller being destroyed.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Core/Movables/CapsuleMovable.h"

namespace Scripts::Core::Movables {
namespace {

using engine::Vector3;

TEST(CapsuleMovableTest, MoveRemembersTheDisplacementAndMovesTheCapsule) {
  engine::World world;
  engine::GameObject* hero = engine::GameObject::Create("Hero");
  auto* controller = hero->AddComponent<engine::CharacterController>();
  CapsuleMovable movable(controller);
  IMovable& asMovable = movable;
  asMovable.Move({1, 0, 0.5f});
  EXPECT_TRUE(Near(asMovable.Direction(), Vector3(1, 0, 0.5f)));
  EXPECT_TRUE(Near(hero->transform()->position(), Vector3(1, 0, 0.5f), 1e-3f));
  // Setting the direction only replaces the remembered value; the capsule must stay at (1, 0,
  // 0.5).
  asMovable.SetDirection(Vector3::zero);
  EXPECT_EQ(asMovable.Direction(), Vector3::zero);
  EXPECT_TRUE(Near(hero->transform()->position(), Vector3(1, 0, 0.5f), 1e-3f));
}

TEST(CapsuleMovableTest, ACapsuleThatIsGoneMovesNothing) {
  engine::World world;
  engine::GameObject* hero = engine::GameObject::Create("Hero");
  CapsuleMovable movable(hero->AddComponent<engine::CharacterController>());
  // The movable still holds its controller when the hero goes. Move must then record (2, 0, 0)
  // without touching a capsule, and Controller() must read as null.
  engine::Object::DestroyImmediate(hero);
  movable.Move({2, 0, 0});
  EXPECT_EQ(movable.Direction(), Vector3(2, 0, 0));
  EXPECT_EQ(movable.Controller(), nullptr);
}

}  // namespace
}  // namespace Scripts::Core::Movables
