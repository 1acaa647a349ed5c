#include <gtest/gtest.h>

#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Markers {
namespace {

using engine::Ref;
using engine::Vector3;

class DirectionArrowTest : public Extensions::testing::SceneFixture {
 protected:
  DirectionArrowTest() {
    Data::MarkerTemplates record;
    EXPECT_TRUE(engine::SetFieldRef(record, "_enemiesArrowTemplate", MakeArrowTemplate()).Ok());
    EXPECT_TRUE(engine::SetFieldRef(record, "_warehouseArrowTemplate", MakeArrowTemplate()).Ok());
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Units::Player::PlayerUnit>();
    markers = std::make_unique<MarkersManager>(engine::GameObject::Create("Markers")->transform(), record, hero);
    arrow = markers->SpawnDirectionArrow(Data::ArrowType::Enemy);
  }
  Vector3 Scale() const { return arrow->ViewTransform()->localScale(); }

  std::unique_ptr<MarkersManager> markers;
  DirectionArrow* arrow = nullptr;
};

TEST_F(DirectionArrowTest, StaysHiddenUntilShownThenGrowsToItsRecordedScale) {
  ASSERT_NE(arrow, nullptr);
  Tick(1);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), Vector3::zero);
  arrow->Show();
  EXPECT_TRUE(arrow->IsEnabled());
  Tick(0.45f);
  EXPECT_TRUE(Near(Scale(), Vector3(1.5f, 1.5f, 1.5f)));
}

TEST_F(DirectionArrowTest, ShowingDuringAHideBringsTheArrowBackAtItsRecordedScale) {
  arrow->Show();
  Tick(0.45f);
  arrow->Hide();
  EXPECT_FALSE(arrow->IsEnabled());
  Tick(0.1f);
  arrow->Show();
  Tick(0.45f);
  EXPECT_TRUE(arrow->ViewTransform()->gameObject()->activeSelf());
  EXPECT_TRUE(Near(Scale(), Vector3(1.5f, 1.5f, 1.5f)));
}

TEST_F(DirectionArrowTest, HideAndDestroyRemovesItFromTheManagerAndIgnoresShow) {
  arrow->Show();
  Ref<DirectionArrow> handle(arrow);
  arrow->HideAndDestroy();
  arrow->Show();
  EXPECT_TRUE(arrow->InDestroying());
  Tick(0.4f);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_TRUE(markers->AllMarkers().empty());
}

TEST_F(DirectionArrowTest, EachKindComesFromItsOwnTemplate) {
  DirectionArrow* stealing = markers->SpawnDirectionArrow(Data::ArrowType::Stealing);
  ASSERT_NE(stealing, nullptr);
  EXPECT_NE(stealing, arrow);
  EXPECT_EQ(markers->AllMarkers().size(), 2u);
}

}  // namespace
}  // namespace Scripts::Markers
