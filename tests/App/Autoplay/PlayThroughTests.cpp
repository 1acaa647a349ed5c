// The shipped level played by the scripted player (zorrel-game --autoplay) with the economy audit on:
// from a fresh store, then on again from what that run stored; and the same run twice, which must
// print the same lines and leave the same store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct PlayThrough {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output

  bool Has(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // The text after `marker` on the first line holding it.
  std::string After(const std::string& marker) const {
    for (const std::string& line : lines)
      if (size_t at = line.find(marker); at != std::string::npos) return line.substr(at + marker.size());
    return {};
  }
  std::string Output() const {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }
};

PlayThrough Play(const std::string& binary, const fs::path& store, int seed, int seconds) {
  const std::string command = "timeout 100 " + binary + " --autoplay --quiet --seed " + std::to_string(seed) +
                              " --seconds " + std::to_string(seconds) + " --store '" + store.string() + "' 2>/dev/null";
  PlayThrough run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string out;
  std::array<char, 4096> chunk{};
  for (size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) out.append(chunk.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  for (size_t start = 0; start < out.size();) {
    const size_t end = std::min(out.find('\n', start), out.size());
    run.lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return run;
}

// Every key and value of a store, in key order.
std::string Dump(const fs::path& store) {
  sqlite3* db = nullptr;
  std::string dump;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM prefs ORDER BY key", -1, &query, nullptr) == SQLITE_OK)
      while (sqlite3_step(query) == SQLITE_ROW)
        dump += std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 0))) + " = " +
                reinterpret_cast<const char*>(sqlite3_column_text(query, 1)) + "\n";
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return dump;
}

class PlayThroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() /
           ("zorrel-autoplay-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }
  fs::path Store(const std::string& name) const { return _dir / (name + ".db"); }

  fs::path _dir;
};

// The first run's game time: long enough for the tutorial, a won level, a siege and the first
// purchases of each kind.
constexpr int kFirstRunSeconds = 1000;

TEST_F(PlayThroughTest, FromAFreshStoreThePlayerGoesThroughTheLevelWithTheAuditHoldingAndASecondRunGoesOnFromWhatWasStored) {
  const PlayThrough first = Play(ZORREL_GAME_BINARY, Store("progress"), 1, kFirstRunSeconds);
  ASSERT_EQ(first.exitCode, 0) << first.Output();
  EXPECT_TRUE(first.Has("violations 0")) << first.Output();
  for (const char* moment : {
           "quest done: Win a level",          // the tutorial's last step
           "level won: passed 1",              // the first tower-defence level
           "siege started", "siege won",       // and back to idle
           "building bought: ", "tower bought: ",
           "shop: bought Pistol",              // a weapon level
           "shop: bought Wood Worker",
       })
    EXPECT_TRUE(first.Has(moment)) << moment << "\n" << first.Output();
  const std::string stored = first.After("final state: ");
  ASSERT_FALSE(stored.empty()) << first.Output();
  EXPECT_EQ(stored.find("passed 0;"), std::string::npos) << "levels were passed: " << stored;
  EXPECT_NE(stored.find("workers 1"), std::string::npos) << stored;

  // Levels, buildings, stock, crystals, zones' remaining costs, weapon and workers come back as stored,
  // and the play goes on from there.
  const PlayThrough second = Play(ZORREL_GAME_BINARY, Store("progress"), 2, 120);
  ASSERT_EQ(second.exitCode, 0) << second.Output();
  EXPECT_EQ(second.After("play-through started, seed-driven; "), stored);
  EXPECT_TRUE(second.Has("violations 0")) << second.Output();
  EXPECT_FALSE(second.Has("quest done: ")) << "the tutorial stays complete";
}

// Five minutes hold the tutorial's first wave and the fights after it.
TEST_F(PlayThroughTest, TheSameSeedGivesTheSameLinesAndTheSameStore) {
  const PlayThrough a = Play(ZORREL_GAME_BINARY, Store("a"), 11, 300);
  const PlayThrough b = Play(ZORREL_GAME_BINARY, Store("b"), 11, 300);
  ASSERT_EQ(a.exitCode, 0) << a.Output();
  EXPECT_EQ(a.Output(), b.Output());
  EXPECT_FALSE(Dump(Store("a")).empty());
  EXPECT_EQ(Dump(Store("a")), Dump(Store("b")));
}

// The sanitizer build plays the same game: run next to the release binary when both are built.
TEST_F(PlayThroughTest, TheOtherBuildPlaysTheSameGame) {
  const fs::path release = fs::path(ZORREL_SOURCE_DIR) / "build/release/App/zorrel-game";
  if (!fs::exists(release) || fs::equivalent(release, ZORREL_GAME_BINARY))
    GTEST_SKIP() << "only one build of the runner here";
  const PlayThrough mine = Play(ZORREL_GAME_BINARY, Store("mine"), 11, 300);
  const PlayThrough theirs = Play(release.string(), Store("theirs"), 11, 300);
  ASSERT_EQ(mine.exitCode, 0) << mine.Output();
  EXPECT_EQ(mine.Output(), theirs.Output());
  EXPECT_EQ(Dump(Store("mine")), Dump(Store("theirs")));
}

}  // namespace
