/*
 * Ticks a world with held input and checks through Ref handles that the component destroys its
 * object. Two idle frames come first, to show that it waits for input.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Input/Input.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/DestroyOnAnyKey.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {
namespace {

TEST(DestroyOnAnyKeyTest, HeldKeyOrPointerButtonDestroysTheObject) {
  engine::World world;
  engine::Ref<engine::GameObject> byKey = engine::GameObject::Create("byKey");
  byKey->AddComponent<DestroyOnAnyKey>();
  world.Tick(0.016f);
  world.Tick(0.016f);
  ASSERT_TRUE(byKey) << "nothing held yet";

  engine::Input::state().PressKey(engine::KeyCode::Space);
  world.Tick(0.016f);
  EXPECT_FALSE(byKey);

  // The key is let go and a frame passes before the second object exists; a key still held would
  // destroy that object before the mouse button is tried.
  engine::Input::state().ReleaseKey(engine::KeyCode::Space);
  world.Tick(0.016f);
  engine::Ref<engine::GameObject> byButton = engine::GameObject::Create("byButton");
  byButton->AddComponent<DestroyOnAnyKey>();
  world.Tick(0.016f);
  ASSERT_TRUE(byButton);
  // Pointer buttons count just as keys do, and the object is gone by the end of the same tick.
  engine::Input::state().PressMouseButton(0);
  world.Tick(0.016f);
  EXPECT_FALSE(byButton);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
