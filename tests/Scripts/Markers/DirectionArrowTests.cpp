/*
 * Checks the direction arrows that MarkersManager spawns, using two fixtures that fill a
 * MarkerTemplates record by field name and keep one spawned Enemy arrow. The first has no camera
 * and covers showing, hiding, destroying and the manager's switches for all arrows at once. The
 * second adds a main camera and a canvas, so that the arrow's place and rotation can be compared
 * with the target's direction on screen. The tests move time with Tick and then look at the state
 * the arrow has reached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Math/MathTestUtil.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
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
    // EXPECT is used throughout the setup because GoogleTest's ASSERT macros return from the
    // function, which a constructor does not allow. A failed assignment is recorded and the setup
    // goes on.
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
  // Only 0.1 s of the hide passes, so Show interrupts it midway. The arrow must still end at 1.5,
  // not at the smaller scale it had when interrupted, and no leftover end of the hide may switch
  // its view off.
  Tick(0.1f);
  arrow->Show();
  Tick(0.45f);
  EXPECT_TRUE(arrow->ViewTransform()->gameObject()->activeSelf());
  EXPECT_TRUE(Near(Scale(), Vector3(1.5f, 1.5f, 1.5f)));
}

TEST_F(DirectionArrowTest, HideAndDestroyRemovesItFromTheManagerAndIgnoresShow) {
  arrow->Show();
  // The raw pointer dangles once the arrow is destroyed, so a Ref is taken first to ask afterwards
  // whether it is still alive.
  Ref<DirectionArrow> handle(arrow);
  arrow->HideAndDestroy();
  // A Show that comes after HideAndDestroy must not call the destruction off.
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

TEST_F(DirectionArrowTest, TheManagerShowsAndHidesEveryArrowAndSwitchesThemAllOffAtOnce) {
  DirectionArrow* second = markers->SpawnDirectionArrow(Data::ArrowType::Stealing);
  markers->ShowAllMarkers();
  EXPECT_TRUE(arrow->IsEnabled());
  EXPECT_TRUE(second->IsEnabled());
  // Hiding one arrow first gives the two different states, so the checks after EnableAllMarkers
  // can tell that each state was kept rather than reset.
  second->Hide();

  markers->DisableAllMarkers();
  engine::GameObject* root = arrow->transform()->parent()->gameObject();
  EXPECT_FALSE(root->activeSelf());
  markers->EnableAllMarkers();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(arrow->IsEnabled()) << "each arrow keeps its own state";
  EXPECT_FALSE(second->IsEnabled());

  markers->HideAllMarkers();
  Tick(0.35f);
  EXPECT_FALSE(arrow->IsEnabled());
  EXPECT_FALSE(arrow->ViewTransform()->gameObject()->activeSelf());
  EXPECT_EQ(markers->AllMarkers().size(), 2u) << "hiding keeps the arrows";
}

// A top-down main camera over the hero and the markers on an overlay canvas, as in the game: screen
// up is world +z, screen right is world +x, and the markers' centre is the screen centre.
class DirectionArrowPointingTest : public Extensions::testing::SceneFixture {
 protected:
  DirectionArrowPointingTest() {
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition({0, 20, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});

    engine::GameObject* canvas = engine::CreateUIObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    engine::Transform* root = engine::CreateUIObject("Markers", canvas->transform())->transform();
    engine::Canvas::ForceUpdateCanvases();

    DirectionArrow* arrowTemplate = MakeArrowTemplate();
    // The tests expect the graphic at the unit direction times 100, so a change of this radius has
    // to be made there too.
    EXPECT_TRUE(engine::SetField(*arrowTemplate, "_radius", "100").Ok());
    // The test of the upright icon reaches this object as child 0 of the spawned arrow's graphic.
    engine::GameObject* icon = engine::GameObject::Create("Icon", arrowTemplate->ViewTransform());
    EXPECT_TRUE(engine::SetFieldRef(*arrowTemplate, "_iconTransform", icon->transform()).Ok());
    Data::MarkerTemplates record;
    EXPECT_TRUE(engine::SetFieldRef(record, "_enemiesArrowTemplate", arrowTemplate).Ok());
    EXPECT_TRUE(engine::SetFieldRef(record, "_warehouseArrowTemplate", arrowTemplate).Ok());

    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Units::Player::PlayerUnit>();
    target = engine::GameObject::Create("Target")->transform();
    markers = std::make_unique<MarkersManager>(root, record, hero);
    arrow = markers->SpawnDirectionArrow(Data::ArrowType::Enemy);
    arrow->SetTarget(target);
    arrow->Show();
  }
  engine::Transform* Graphic() const { return arrow->ViewTransform(); }

  std::unique_ptr<MarkersManager> markers;
  DirectionArrow* arrow = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(DirectionArrowPointingTest, TheArrowSitsOnItsCircleTowardTheTargetsScreenDirection) {
  const float h = std::sqrt(0.5f);
  struct Case {
    Vector3 target;
    Vector3 screenDirection;
  } cases[] = {
      {{0, 0, 10}, {0, 1, 0}},     // straight above the centre: top of the circle, no turn
      {{10, 0, 0}, {1, 0, 0}},
      {{-3, 0, -3}, {-h, -h, 0}},
      {{0, 0, -0.5f}, {0, -1, 0}},  // closer than a unit: the raw difference still points the way
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    target->SetPosition(cases[i].target);
    // No easing is allowed for: 0.05 s after each move the arrow must already point the new way. A
    // target at {-3, 0, -3} gives the direction (-0.707, -0.707) and so a position near (-70.7,
    // -70.7).
    Tick(0.05f);
    EXPECT_TRUE(Near(Graphic()->up(), cases[i].screenDirection)) << "case " << i;
    // The tolerance is wider here because the factor of 100 magnifies the rounding error of the
    // direction.
    EXPECT_TRUE(Near(Graphic()->localPosition(), cases[i].screenDirection * 100, 1e-2f)) << "case " << i;
  }
}

TEST_F(DirectionArrowPointingTest, TheIconStaysUprightWhileTheArrowTurns) {
  target->SetPosition({10, 0, -10});
  Tick(0.05f);
  // The graphic must really have turned, toward the lower right here; otherwise an icon that
  // simply follows its parent would pass the checks below.
  ASSERT_FALSE(Near(Graphic()->up(), Vector3(0, 1, 0)));
  engine::Transform* icon = Graphic()->GetChild(0);
  EXPECT_TRUE(Near(icon->up(), Vector3(0, 1, 0)));
  EXPECT_TRUE(Near(icon->right(), Vector3(1, 0, 0)));
}

TEST_F(DirectionArrowPointingTest, WithoutATargetTheArrowStaysPutAndItsLifetimeStandsStill) {
  target->SetPosition({10, 0, 0});
  Tick(0.05f);
  const Vector3 placed = Graphic()->localPosition();
  engine::Object::Destroy(target->gameObject());
  Tick(0.05f);  // the destruction itself lands at the end of this frame
  ASSERT_EQ(arrow->Target(), nullptr);
  // The 1 s run is twice this lifetime. The time must still read 0.5 afterwards, as the countdown
  // runs only while there is a target.
  arrow->SetTime(0.5f);
  Tick(1);
  EXPECT_TRUE(Near(Graphic()->localPosition(), placed));
  EXPECT_FLOAT_EQ(arrow->Time(), 0.5f);
  EXPECT_FALSE(arrow->InDestroying());
}

TEST_F(DirectionArrowPointingTest, ATimedArrowHidesAndDestroysItselfAndLeavesTheManager) {
  struct Case {
    float lifetime;
    float dt;
  } cases[] = {
      {8, 0.05f},
      {0.5f, 0.25f},  // the countdown lands exactly on 0
  };
  for (const Case& c : cases) {
    DirectionArrow* timed = markers->SpawnDirectionArrow(Data::ArrowType::Enemy);
    timed->SetTarget(target)->SetTime(c.lifetime)->Show();
    Ref<DirectionArrow> handle(timed);
    // Stops two frames short of the end: 8 - 2 * 0.05 = 7.9 s in the first case and 0.5 - 2 * 0.25
    // = 0 s in the second.
    Tick(c.lifetime - 2 * c.dt, c.dt);
    EXPECT_FALSE(timed->InDestroying()) << c.lifetime;
    // Covers the last two frames of the countdown and leaves 0.5 s for hiding and destruction.
    Tick(2 * c.dt + 0.5f, c.dt);
    EXPECT_FALSE(handle.IsAlive()) << c.lifetime;
    // The fixture's own arrow was never given a lifetime, so it must be the one left.
    const std::vector<Marker*> left = markers->AllMarkers();
    EXPECT_EQ(left, std::vector<Marker*>{arrow}) << c.lifetime;
  }
}

}  // namespace
}  // namespace Scripts::Markers
