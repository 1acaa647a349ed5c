/*
 * Checks that a ModelBalanceLabel mirrors one kind's balance in the inventory as text, and
 * switches its own object off at zero and on again above it. The label takes its icon on waking
 * and its balance by the first frame, then follows changes at once through the inventory's
 * balance. Label and inventory may be destroyed in either order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "LootingFixture.h"
#include "ZorrelCommons/Runtime/Looting/ModelBalanceLabel.h"

namespace ZorrelCommons::Runtime::Looting {
namespace {

class ModelBalanceLabelTest : public LootingFixture {
 protected:
  ModelBalanceLabelTest() : coin(MakeKind("coin")), inventory(MakeInventory()) {
    coin->icon = world.Service<engine::AssetDatabase>().Add("coin-icon", std::make_unique<engine::Sprite>()).Get();
  }

  ModelBalanceLabel* MakeLabel() {
    engine::GameObject* object = engine::GameObject::Create("Balance");
    object->SetActive(false);  // fields are set before it wakes, as content does
    auto* label = object->AddComponent<ModelBalanceLabel>();
    label->definition = coin;
    object->SetActive(true);
    return label;
  }

  LootableDefinition* coin;
  ServiceInventory* inventory;
};

TEST_F(ModelBalanceLabelTest, ShowsTheBalanceAndHidesAtZero) {
  engine::PlayerPrefs::SetInt("__inventory_coin", 7);
  ModelBalanceLabel* label = MakeLabel();
  // The icon is there as soon as the object wakes, while the balance text is read after a frame.
  EXPECT_EQ(label->Icon().Value(), coin->icon);
  world.Tick(0.016f);
  EXPECT_EQ(label->Label().Value(), "7");
  EXPECT_TRUE(label->gameObject()->activeSelf());

  // Paying all 7 hides the label with no tick in between. It must keep listening while inactive,
  // or the receipt below could not bring it back.
  inventory->Account().Pay(coin, 7);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->Label().Value(), "0");

  inventory->Receive(coin, 12);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->Label().Value(), "12");
}

TEST_F(ModelBalanceLabelTest, LabelGoneOrInventoryGoneLeavesTheOtherWorking) {
  ModelBalanceLabel* label = MakeLabel();
  world.Tick(0.016f);
  EXPECT_FALSE(label->gameObject()->activeSelf()) << "nothing stored: 0 hides it";

  engine::Object::DestroyImmediate(label->gameObject());
  inventory->Receive(coin, 3);
  EXPECT_EQ(inventory->GetAmount(coin), 3);

  ModelBalanceLabel* second = MakeLabel();
  world.Tick(0.016f);
  EXPECT_EQ(second->Label().Value(), "3");
  // The inventory goes first here, so the label's own teardown has to cope with a balance that no
  // longer exists.
  engine::Object::DestroyImmediate(inventory->gameObject());
  engine::Object::DestroyImmediate(second->gameObject());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Looting
