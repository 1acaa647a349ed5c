#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Prefs/SqlitePrefsStore.h"
#include "RunnerOptions.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

RunResult RunGame(const std::string& args) {
  std::string cmd = std::string(ZORREL_GAME_BINARY) + " " + args + " 2>/dev/null";
  RunResult r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = std::filesystem::temp_directory_path() / ("zorrel-runner-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }
  std::string Store() const { return (_dir / "prefs.db").string(); }
  std::filesystem::path _dir;
};

TEST_F(RunnerTest, ShippedContentRunsAndReportsTheSceneActivationAsJsonLines) {
  RunResult r = RunGame("--headless --seconds 1 --events --quiet --store " + Store());
  ASSERT_EQ(r.exitCode, 0);
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("\"event\":\"scene_activated\""), std::string::npos) << lines.front();
  EXPECT_NE(lines.front().find("\"buildIndex\":0"), std::string::npos) << lines.front();
  EXPECT_NE(lines.back().find("\"event\":\"run_ended\""), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("\"frames\":60"), std::string::npos) << lines.back();
  for (const std::string& line : lines) EXPECT_EQ(line.front(), '{') << line;
  EXPECT_TRUE(std::filesystem::exists(Store()));
}

TEST_F(RunnerTest, BootsIntoTheGameSceneAndSelectsTheDefaultWeaponOnce) {
  RunResult first = RunGame("--seconds 5 --events --quiet --store " + Store());
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_NE(first.out.find("\"scene\":\"Game\",\"buildIndex\":1"), std::string::npos) << first.out;
  {
    auto store = engine::SqlitePrefsStore::Open(Store());
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.Value()->GetString("Current_Weapon", ""), "Pistol");
    EXPECT_EQ(store.Value()->GetInt("Pistol_Unlocked", 0), 1);
    EXPECT_EQ(store.Value()->GetInt("Pistol_IsPurchased", 0), 1);
    // The hero's record is written when the run quits.
    EXPECT_EQ(store.Value()->GetString("Player_Save_Data", ""),
              R"({"_money":0,"_currentSpeedLevel":1,"_currentInventoryLevel":1})");
    store.Value()->SetString("Current_Weapon", "Bow");  // a selection made in play
    store.Value()->SetString("Player_Save_Data", R"({"_money":40,"_currentSpeedLevel":2,"_currentInventoryLevel":7})");
  }
  ASSERT_EQ(RunGame("--seconds 5 --quiet --store " + Store()).exitCode, 0);
  auto store = engine::SqlitePrefsStore::Open(Store());
  ASSERT_TRUE(store.Ok());
  EXPECT_EQ(store.Value()->GetString("Current_Weapon", ""), "Bow");
  // Read back, the stack level kept within the hero's three levels, and written again on quit.
  EXPECT_EQ(store.Value()->GetString("Player_Save_Data", ""),
            R"({"_money":40,"_currentSpeedLevel":2,"_currentInventoryLevel":3})");
}

TEST_F(RunnerTest, SameSeedGivesTheSameEventStream) {
  RunResult a = RunGame("--seconds 2 --seed 7 --events --quiet --store " + Store());
  RunResult b = RunGame("--seconds 2 --seed 7 --events --quiet --store " + Store());
  ASSERT_EQ(a.exitCode, 0);
  EXPECT_EQ(a.out, b.out);
}

TEST_F(RunnerTest, ErrorsEndWithANonZeroCode) {
  EXPECT_EQ(RunGame("--dt 0 --store " + Store()).exitCode, 2);
  EXPECT_EQ(RunGame("--bogus").exitCode, 2);
  EXPECT_EQ(RunGame("--seconds 1 --content " + (_dir / "missing").string() + " --store " + Store()).exitCode, 1);
  // A store path that is a directory can't be used.
  EXPECT_EQ(RunGame("--seconds 1 --store " + _dir.string()).exitCode, 1);
}

TEST_F(RunnerTest, MalformedContentIsReportedNotRun) {
  std::filesystem::create_directories(_dir / "content" / "Scenes");
  FILE* f = std::fopen((_dir / "content" / "BuildList.json").c_str(), "w");
  std::fputs("{\"scenes\": [\"Scenes/Bad.json\"]}", f);
  std::fclose(f);
  f = std::fopen((_dir / "content" / "Scenes" / "Bad.json").c_str(), "w");
  std::fputs("{\"name\": \"Bad\", \"objects\": [{\"id\": 1, \"name\": 5}]}", f);
  std::fclose(f);
  std::string cmd = std::string(ZORREL_GAME_BINARY) + " --seconds 1 --quiet --store " + Store() + " --content " +
                    (_dir / "content").string() + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(out.find("Bad.json"), std::string::npos) << out;
}

TEST_F(RunnerTest, AGameSceneThatFailsToLoadEndsTheRunWithAnError) {
  // The shipped content with a broken game scene: the boot scene runs, its load of the game scene fails.
  std::filesystem::copy(ZORREL_CONTENT_DIR, _dir / "content", std::filesystem::copy_options::recursive);
  FILE* f = std::fopen((_dir / "content" / "Scenes" / "Game.json").c_str(), "w");
  std::fputs("{\"name\": \"Game\", \"objects\": [{\"id\": 1, \"name\": \"Level\", \"components\": [{\"type\": \"Nope\"}]}]}", f);
  std::fclose(f);
  RunResult r = RunGame("--seconds 5 --events --quiet --content " + (_dir / "content").string() + " --store " + Store());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("\"scene\":\"Boot\""), std::string::npos);
}

TEST_F(RunnerTest, TheFrameworkSamplePlaysThroughTwoLevelsOnScriptedInput) {
  const std::string sample = std::string(ZORREL_CONTENT_DIR) + "/FrameworkSample";
  RunResult r = RunGame("--seconds 14 --events --quiet --content " + sample + " --input " + sample +
                        "/WalkToTheExits.txt --store " + Store());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::vector<std::string> scenes;
  for (const std::string& line : Lines(r.out))
    if (line.find("\"event\":\"scene_activated\"") != std::string::npos) scenes.push_back(line.substr(line.find("\"scene\"")));
  // Each advance goes back through the loader; after the last level comes the first again.
  const std::vector<std::string> expected{
      R"("scene":"Loader","buildIndex":0})", R"("scene":"Meadow","buildIndex":1})", R"("scene":"Loader","buildIndex":0})",
      R"("scene":"Quarry","buildIndex":2})", R"("scene":"Loader","buildIndex":0})", R"("scene":"Meadow","buildIndex":1})"};
  EXPECT_EQ(scenes, expected);

  auto store = engine::SqlitePrefsStore::Open(Store());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.Value()->GetInt("Level", -1), 2);
  EXPECT_EQ(store.Value()->GetInt("node_fs-legs", -1), 0);
  EXPECT_EQ(store.Value()->GetInt("node_fs-boots", -1), 0) << "locked under its parent";
  EXPECT_EQ(store.Value()->GetInt("vibrationActive", -1), 1);
  EXPECT_TRUE(store.Value()->HasKey("CollectTimefs.mine"));
  EXPECT_EQ(store.Value()->GetInt("fs.experience", -1), 0);
}

TEST_F(RunnerTest, AComponentThatThrowsIsPrintedTheRunGoesOnAndTheExitCodeSaysSo) {
  // A label binding whose mask is malformed throws when it gets its first value, at its start.
  std::filesystem::create_directories(_dir / "content" / "Scenes");
  FILE* f = std::fopen((_dir / "content" / "BuildList.json").c_str(), "w");
  std::fputs("{\"scenes\": [\"Scenes/Roulette.json\"]}", f);
  std::fclose(f);
  f = std::fopen((_dir / "content" / "Scenes" / "Roulette.json").c_str(), "w");
  std::fputs(R"({"name": "Roulette", "objects": [
    {"id": 1, "name": "Wheel", "components": [{"type": "ModelRoulette"}]},
    {"id": 2, "name": "Message Label", "parent": 1, "components": [
      {"type": "TextLabel"}, {"type": "VMLabel", "fields": {"property": "Message", "mask": "{0"}}]}]})",
             f);
  std::fclose(f);
  RunResult r = RunGame("--seconds 1 --events --quiet --content " + (_dir / "content").string() + " --store " + Store());
  EXPECT_EQ(r.exitCode, 1);
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  const auto error = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("\"event\":\"component_error\"") != std::string::npos;
  });
  ASSERT_NE(error, lines.end()) << r.out;
  EXPECT_NE(error->find("\"object\":\"Message Label\""), std::string::npos) << *error;
  EXPECT_NE(error->find("\"component\":\"VMLabel\""), std::string::npos) << *error;
  EXPECT_NE(error->find("\"callback\":\"Start\""), std::string::npos) << *error;
  EXPECT_NE(lines.back().find("\"frames\":60"), std::string::npos) << "the run went on to its end: " << lines.back();
}

TEST(RunnerOptionsTest, ParsesEveryOptionAndRejectsBadValues) {
  std::string error;
  auto o = app::ParseOptions({"--headless", "--seconds", "12.5", "--dt", "0.02", "--seed", "42", "--store", "/x/p.db",
                              "--events", "--quiet", "--input", "in.txt", "--content", "c"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(*o->seconds, 12.5);
  EXPECT_EQ(o->dt, 0.02);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->storePath, "/x/p.db");
  EXPECT_TRUE(o->events && o->quiet);
  EXPECT_EQ(o->inputFile, "in.txt");
  EXPECT_EQ(o->contentDir, "c");

  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  const Case bad[] = {
      {{"--seconds"}, "needs a value"},  {{"--seconds", "-1"}, "--seconds"}, {{"--seconds", "nan"}, "--seconds"},
      {{"--dt", "2"}, "--dt"},           {{"--seed", "-3"}, "--seed"},       {{"--seed", "99999999999"}, "--seed"},
      {{"--what"}, "unknown option"},
  };
  for (const Case& c : bad) {
    error.clear();
    EXPECT_FALSE(app::ParseOptions(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

}  // namespace
