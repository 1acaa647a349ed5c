/*
 * Checks what PelmoAnalyticsService sends, seen both as JSON lines on the engine's event stream
 * and as records kept by the analytics SDK. The fixture adds a sink that gathers the lines in the
 * order they are sent. Tests compare the whole list, so a missing, extra or reordered event fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Platform/AnalyticsSdk.h"
#include "Engine/Platform/EventStream.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/PelmoAnalyticsService.h"

namespace Scripts::Core::Services::AnalyticsService {
namespace {

using Lines = std::vector<std::string>;

// What the runner prints with --events: the event stream's lines.
class PelmoAnalyticsServiceTest : public ::testing::Test {
 protected:
  PelmoAnalyticsServiceTest() {
    // The asset database takes over the settings object; the fixture keeps a borrowed pointer.
    settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<GameSettings>()).Get();
    analytics = std::make_unique<PelmoAnalyticsService>(*settings);
    sink = engine::EventStream::AddSink([this](const std::string& line) { lines.push_back(line); });
  }
  // The sink writes into this fixture's lines through a captured pointer. Left registered, it
  // would write into a destroyed object on the next event.
  ~PelmoAnalyticsServiceTest() override { engine::EventStream::RemoveSink(sink); }

  // Frame and time are fixed at zero because these tests never tick the world; a test that ticks
  // before sending needs other values. The fields go in as finished JSON, without escaping.
  static std::string Line(const std::string& fields) {
    return R"({"event":"analytics","frame":0,"time":0.0,)" + fields + "}";
  }

  engine::World world;
  GameSettings* settings = nullptr;
  std::unique_ptr<Interfaces::IAnalyticsService> analytics;
  Lines lines;
  int sink = 0;
};

TEST_F(PelmoAnalyticsServiceTest, DesignEventsCarryTheTextAsSentAndNoValue) {
  const std::vector<std::string> texts{
      "Wave Completed: Forest, Wave 2",
      "Tower Purchased: Crossbow Tower 1",
      "Building Purchased: Wood Warehouse",
      "Quest 3 Completed: Build Warehouse",
      "Tutorial Completed",
      "Weapon Upgraded: Bow Level 2",
      "",  // the hero and tower upgrade items send an empty text, and it still goes out
      "Average FPS: 59.5",
  };
  for (const std::string& text : texts) analytics->Push(text, false);

  // The texts are pasted in raw, which works because none contains a quote or a backslash.
  Lines expected;
  for (const std::string& text : texts)
    expected.push_back(Line(R"("kind":"design","name":")" + text + R"(","value":null)"));
  EXPECT_EQ(lines, expected);
  const auto& events = engine::AnalyticsSdk::recorder().events();
  // ASSERT stops the test here on a wrong count, so the loop cannot index past the recorded
  // events.
  ASSERT_EQ(events.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(events[i].kind, engine::AnalyticsEvent::Kind::Design);
    EXPECT_EQ(events[i].name, texts[i]);
    EXPECT_FALSE(events[i].value.has_value());
  }
}

TEST_F(PelmoAnalyticsServiceTest, LevelEventsAreSentAsTheSdkTakesThem) {
  // The cast is valid because the fixture always stores a PelmoAnalyticsService behind the
  // interface pointer.
  auto* pelmo = static_cast<PelmoAnalyticsService*>(analytics.get());
  EXPECT_EQ(pelmo->LastStartedLevel(), 0);
  analytics->LevelStarted(3);
  EXPECT_EQ(pelmo->LastStartedLevel(), 3);
  analytics->LevelCompleted();
  analytics->LevelStarted(4);
  analytics->LevelFailed("Resources ran out");
  // With a percentage the field carries the number, and without one it is null. 62.5 is exact in
  // binary, so the printed text has no rounding tail.
  analytics->LevelFailed("Resources ran out", 62.5f);
  // Completing or failing a level leaves this value alone; it changes when a level starts, here
  // from 3 to 4.
  EXPECT_EQ(pelmo->LastStartedLevel(), 4);

  EXPECT_EQ(lines, (Lines{
                       Line(R"("kind":"level_started","level":3)"),
                       Line(R"("kind":"level_completed","level":null)"),
                       Line(R"("kind":"level_started","level":4)"),
                       Line(R"("kind":"level_failed","reason":"Resources ran out","percent":null)"),
                       Line(R"("kind":"level_failed","reason":"Resources ran out","percent":62.5)"),
                   }));
}

}  // namespace
}  // namespace Scripts::Core::Services::AnalyticsService
