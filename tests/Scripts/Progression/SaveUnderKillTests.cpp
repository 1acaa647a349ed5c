// Game runs killed at random moments: from the store's opening through boot, the first-start writes
// and a long stretch of play with saves on every pause. After each kill the store must open without
// being set aside, pass the database's integrity check and hold every write acknowledged before it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Prefs/SqlitePrefsStore.h"
#include "Scripts/Progression/ProgressionFixture.h"
#include "Scripts/Support/ShippedGame.h"
#include "Support/ChildProcess.h"

namespace Scripts::Progression {
namespace {

namespace fs = std::filesystem;

// One line per event on the pipe: "O" as the store starts opening, "P" once it is open,
// "W <key>\t<value>" before a write, "A" once it returned, "E <text>" for a logged error. Values:
// i<int>, f<float bits>, s<text>.
std::string Encode(const engine::PrefsValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return "i" + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return "f" + std::to_string(std::bit_cast<uint32_t>(*f));
  return "s" + std::get<std::string>(value);
}

// The child's store: the file store, telling the test of each write before and after it.
class AcknowledgingStore final : public engine::PrefsStore {
 public:
  AcknowledgingStore(std::unique_ptr<engine::SqlitePrefsStore> store, int fd) : _store(std::move(store)), _fd(fd) {}
  int32_t GetInt(std::string_view key, int32_t d) const override { return _store->GetInt(key, d); }
  float GetFloat(std::string_view key, float d) const override { return _store->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override { return _store->GetString(key, d); }
  bool HasKey(std::string_view key) const override { return _store->HasKey(key); }
  void SetInt(std::string_view key, int32_t value) override { Write(key, value, [&] { _store->SetInt(key, value); }); }
  void SetFloat(std::string_view key, float value) override { Write(key, value, [&] { _store->SetFloat(key, value); }); }
  void SetString(std::string_view key, std::string_view value) override {
    Write(key, std::string(value), [&] { _store->SetString(key, value); });
  }
  void DeleteKey(std::string_view) override { Fail("the game deleted a key"); }
  void DeleteAll() override { Fail("the game deleted every key"); }
  void Save() override { _store->Save(); }

 private:
  template <class F>
  void Write(std::string_view key, const engine::PrefsValue& value, F write) {
    testing_support::WriteAll(_fd, "W " + std::string(key) + "\t" + Encode(value) + "\n");
    write();
    testing_support::WriteAll(_fd, "A\n");
  }
  void Fail(const std::string& what) { testing_support::WriteAll(_fd, "E " + what + "\n"); }
  std::unique_ptr<engine::SqlitePrefsStore> _store;
  int _fd;
};

// What the runner does, with a save on every tenth frame (as a phone pausing the game) and the
// frame counted under a key of its own, so that every frame writes something new.
[[noreturn]] void PlayUntilKilled(const fs::path& store, int fd) {
  engine::Debug::AddSink([fd](const engine::LogEntry& e) {
    if (e.type == engine::LogType::Error) testing_support::WriteAll(fd, "E " + engine::PrintableText(e.message) + "\n");
  });
  testing_support::WriteAll(fd, "O\n");
  engine::Result<std::unique_ptr<engine::SqlitePrefsStore>> opened = engine::SqlitePrefsStore::Open(store);
  if (!opened) {
    testing_support::WriteAll(fd, "E " + opened.Error() + "\n");
    _exit(3);
  }
  testing_support::WriteAll(fd, "P\n");
  engine::PlayerPrefs::Install(std::make_shared<AcknowledgingStore>(std::move(opened.Value()), fd));
  engine::World world(0);
  engine::Random::InitState(0);
  Scripts::Testing::ShippedGame game(world);
  const int start = engine::PlayerPrefs::GetInt("Test_Frames", 0);
  for (int frame = start + 1;; ++frame) {
    world.Tick(1.0f / 60);
    engine::PlayerPrefs::SetInt("Test_Frames", frame);
    engine::PlayerPrefs::SetString("Test_Note", "frame " + std::to_string(frame));
    if (frame % 10 == 0) {
      engine::Application::RaisePause(true);
      engine::Application::RaisePause(false);
    }
  }
}

std::string IntegrityCheck(const fs::path& path) {
  sqlite3* db = nullptr;
  std::string result;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
        return 0;
      },
      &result, nullptr);
  sqlite3_close(db);
  return result;
}

TEST(SaveUnderKillTest, EveryKilledRunLeavesAStoreThatOpensWholeWithEveryAcknowledgedWrite) {
  constexpr int kKills = 180;
  constexpr int kRunsPerStore = 3;  // then a new store, so that kills also meet its creation
  Testing::TempStoreFile file;
  const fs::path path = file.Path();
  std::mt19937 random(16);
  std::map<std::string, std::string> acknowledged;  // over the runs on one store
  // The openings seen, of an existing store and of a new one; kills aim at a typical one.
  std::vector<std::chrono::microseconds> openings[2];
  const auto typicalOpening = [&openings](bool fresh) {
    std::vector<std::chrono::microseconds> seen = openings[fresh];
    if (seen.empty()) return std::chrono::microseconds(20000);
    std::nth_element(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seen.size() / 2), seen.end());
    return seen[seen.size() / 2] * 5 / 4;
  };

  for (int run = 0; run < kKills; ++run) {
    if (run % kRunsPerStore == 0) {
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
      acknowledged.clear();
    }
    int events[2];
    ASSERT_EQ(pipe(events), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(events[0]);
      PlayUntilKilled(path, events[1]);
    }
    close(events[1]);
    FILE* in = fdopen(events[0], "r");
    ASSERT_NE(in, nullptr);
    // The first two runs on a store are killed while it opens (in its creation, or the recovery of
    // the last run's WAL), at a random moment within a typical opening; the third after a random
    // number of events, anywhere in the boot's writes and in play.
    const bool fresh = run % kRunsPerStore == 0;
    const bool early = run % kRunsPerStore < 2;
    const int killAfter = early ? 0 : std::uniform_int_distribution<int>(1, 2000)(random);
    const auto window = early ? typicalOpening(fresh) : std::chrono::microseconds(50);
    const auto wait = std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, window.count())(random));
    std::chrono::steady_clock::time_point openingStarted;
    std::optional<std::pair<std::string, std::string>> pending;
    std::vector<std::string> errors;
    int seen = 0;
    bool killed = false;
    char* line = nullptr;
    size_t capacity = 0;
    for (ssize_t n; (n = getline(&line, &capacity, in)) > 0;) {
      const std::string text(line, static_cast<size_t>(n - 1));
      if (text.starts_with("W ")) {
        const size_t tab = text.find('\t');
        pending.emplace(text.substr(2, tab - 2), text.substr(tab + 1));
      } else if (text == "A" && pending) {
        acknowledged[pending->first] = pending->second;
        pending.reset();
      } else if (text.starts_with("E ")) {
        errors.push_back(text.substr(2));
      } else if (text == "O") {
        openingStarted = std::chrono::steady_clock::now();
      } else if (text == "P") {
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - openingStarted);
        openings[fresh].push_back(took);
      }
      if (!killed && ++seen > killAfter) {
        std::this_thread::sleep_for(wait);
        kill(child, SIGKILL);
        killed = true;
      }
    }
    free(line);
    fclose(in);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the run ended by itself (" << status << ")";
    EXPECT_TRUE(errors.empty()) << "run " << run << ": " << errors.front();

    engine::LogCapture log;
    {
      engine::Result<std::unique_ptr<engine::SqlitePrefsStore>> store = engine::SqlitePrefsStore::Open(path);
      ASSERT_TRUE(store) << "run " << run << ": " << store.Error();
      for (const auto& [key, value] : acknowledged) {
        const std::optional<engine::PrefsValue> stored = store.Value()->Get(key);
        const std::string now = stored ? Encode(*stored) : "(absent)";
        // The write under way at the kill may have landed too.
        const bool inFlight = pending && pending->first == key && pending->second == now;
        ASSERT_TRUE(now == value || inFlight) << "run " << run << ": '" << key << "' holds " << now << ", not " << value;
      }
      // A write that landed without its acknowledgement is the store's content from now on.
      if (pending) {
        if (const std::optional<engine::PrefsValue> stored = store.Value()->Get(pending->first))
          if (Encode(*stored) == pending->second) acknowledged[pending->first] = pending->second;
      }
    }
    ASSERT_EQ(log.Count(engine::LogType::Error), 0) << "run " << run << ": " << log.Entries().front().message;
    ASSERT_EQ(IntegrityCheck(path), "ok") << "run " << run;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
      ASSERT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << "run " << run << ": " << entry.path();
  }
}

}  // namespace
}  // namespace Scripts::Progression
