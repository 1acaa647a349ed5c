/*
 * Item lifetime and animation are checked by stepping simulated time: the shared list of items,
 * the timed removal of loose ones, and the bob and spin of their view.
 */
#include <gtest/gtest.h>

#include "Engine/Math/MathTestUtil.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Idler {
namespace {

using engine::Ref;
using engine::Vector3;

class IdlerItemTest : public Extensions::testing::SceneFixture {};

TEST_F(IdlerItemTest, EveryLiveItemIsListedUntilDestroyed) {
  IdlerItem* a = MakeItem("A", false, false);
  IdlerItem* b = MakeItem("B", true, true);
  ASSERT_EQ(IdlerItem::AllItems().size(), 2u);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(IdlerItem::AllItems().size(), 2u) << "an inactive item is still an item";
  engine::Object::Destroy(a->gameObject());
  Tick(0.05f);
  ASSERT_EQ(IdlerItem::AllItems().size(), 1u);
  EXPECT_EQ(IdlerItem::AllItems()[0].Get(), b);
}

TEST_F(IdlerItemTest, ALooseItemNotPickedUpShrinksAwayAfterItsTime) {
  // A Ref is held instead of a raw pointer because IsAlive is asked after the item may be gone.
  Ref<IdlerItem> loose(MakeItem("Loose", true, true));
  Ref<IdlerItem> carried(MakeItem("Carried", false, false));
  Tick(9.5f);
  ASSERT_TRUE(loose.IsAlive());
  EXPECT_TRUE(loose->Collider()->enabled());
  // 9.5 + 0.55 = 10.05 s: the time is up, so the collider is off while the item still exists. By
  // 10.4 s it is gone.
  Tick(0.55f);
  ASSERT_TRUE(loose.IsAlive());
  EXPECT_FALSE(loose->CanBeDestroyedAutomatically());
  EXPECT_FALSE(loose->Collider()->enabled());
  Tick(0.35f);
  EXPECT_FALSE(loose.IsAlive());
  Tick(20);
  EXPECT_TRUE(carried.IsAlive());
}

TEST_F(IdlerItemTest, ALooseItemBobsAndSpinsItsView) {
  IdlerItem* item = MakeItem("Loose", true, false);
  Tick(0.5f);
  engine::Transform* view = item->View();
  // At 0.5 s the height is 0.1 * sin(1.5), about 0.0997, and 25 degrees in that time is 50 degrees
  // per second.
  EXPECT_NEAR(view->localPosition().y, 0.1f * std::sin(3 * 0.5f), 1e-4f);
  EXPECT_NEAR(view->localEulerAngles().y, 25.0f, 0.01f);
  item->SetAnimate(false);
  const Vector3 held = view->localPosition();
  Tick(0.5f);
  EXPECT_EQ(view->localPosition(), held);
}

}  // namespace
}  // namespace Scripts::Idler
