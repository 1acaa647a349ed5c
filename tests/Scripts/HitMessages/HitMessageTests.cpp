/*
 * Plays a hit message and samples its label and position along the timeline. Rising and fading in
 * start together, then come a wait, a fade-out and the destruction of the object. The fixture
 * fills the timing fields with easy numbers and the tests step the world in frames of 0.05
 * seconds.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Engine/Core/Core.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Debug.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/HitMessages/HitMessage.h"

namespace Scripts::HitMessages {
namespace {

using engine::Color;
using engine::Ref;

// Linear eases and round durations, so each moment of the timeline reads exactly.
class HitMessageTest : public ::testing::Test {
 protected:
  HitMessageTest() {
    engine::GameObject* go = engine::GameObject::Create("Damage");
    message = go->AddComponent<HitMessage>();
    label = go->AddComponent<engine::TextLabel>();
    // An alpha below 1 shows whether the fade aims at the label's own alpha or at full opacity.
    label->SetColor(Color(0, 1, 0, 0.8f));
    EXPECT_TRUE(engine::SetFieldRef(*message, "_value", label).Ok());
    // With these values the fade-in takes 0 to 0.5 seconds, the rise 0 to 1, the wait 1 to 2 and
    // the fade-out 2 to 2.5.
    for (auto [field, value] : {std::pair{"_distance", "2"}, {"_moveDuration", "1"}, {"_moveEase", "1"},
                                {"_fadeDuration", "0.5"}, {"_fadeEase", "1"}, {"_destroyDelay", "1"}})
      EXPECT_TRUE(engine::SetField(*message, field, value).Ok()) << field;
    go->transform()->SetPosition({3, 1, 0});
  }
  // Adding a half before the cast rounds to the nearest frame instead of cutting one off.
  void Tick(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) world.Tick(0.05f);
  }

  engine::World world;
  HitMessage* message = nullptr;
  engine::TextLabel* label = nullptr;
};

TEST_F(HitMessageTest, RisesWhileFadingInThenWaitsFadesOutAndGoesAway) {
  Ref<HitMessage> handle(message);
  message->Play("+5");
  EXPECT_EQ(label->text(), "+5");
  EXPECT_EQ(label->alpha(), 0);

  // Half of the fade gives 0.8 * 0.5 = 0.4, and a quarter of the rise gives 1 + 2 * 0.25 = 1.5.
  Tick(0.25f);
  EXPECT_NEAR(label->alpha(), 0.4f, 1e-4f) << "fades in toward the label's own alpha";
  EXPECT_NEAR(message->transform()->position().y, 1.5f, 1e-4f);

  Tick(0.75f);
  EXPECT_NEAR(message->transform()->position().y, 3, 1e-4f);
  EXPECT_NEAR(message->transform()->position().x, 3, 1e-4f) << "only the height moves";
  EXPECT_NEAR(label->alpha(), 0.8f, 1e-4f);

  // Time is now 1.9, just before the wait ends; the next step reaches 2.25, halfway through the
  // fade-out.
  Tick(0.9f);
  EXPECT_NEAR(label->alpha(), 0.8f, 1e-4f) << "stays fully shown through the delay";
  Tick(0.35f);
  EXPECT_NEAR(label->alpha(), 0.4f, 1e-4f);
  EXPECT_TRUE(handle.IsAlive());
  Tick(0.3f);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(HitMessageTest, AGivenColourReplacesTheLabelsColourBeforeTheFadeIn) {
  message->Play("-12", Color::red);
  EXPECT_EQ(label->alpha(), 0);
  // The whole colour is compared, so alpha must end at red's 1 and not at the label's former 0.8.
  Tick(1);
  EXPECT_TRUE(Near(label->color(), Color::red));
}

TEST_F(HitMessageTest, DestroyedMidwayItsTweensGoWithIt) {
  engine::LogCapture log;
  message->Play("-1");
  Tick(0.5f);
  engine::Object::Destroy(message->gameObject());
  // Runs past the 2.5 second timeline, so a tween that outlived the message would have had its
  // chance to log an error.
  Tick(3);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Scripts::HitMessages
