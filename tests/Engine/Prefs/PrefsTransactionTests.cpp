// Writes made in one preference transaction land together: a process killed before the
// transaction's end leaves none of them, one killed after leaves all.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Prefs/SqlitePrefsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs body in a child process that dies without any clean-up once body returns.
void InChildThenDie(const std::function<void()>& body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(PrefsTransaction, AKillInsideLosesAllOfItsWritesAndOnlyTheOutermostEndCommits) {
  char pattern[] = "/tmp/prefs-transaction-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path path = fs::path(pattern) / "prefs.db";
  {
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    store.Value()->SetInt("stock", 10);
  }
  for (const bool endNested : {false, true}) {
    InChildThenDie([&] {
      auto opened = SqlitePrefsStore::Open(path);
      if (!opened) _exit(2);
      PrefsScope scope(std::shared_ptr<PrefsStore>(std::move(opened.Value())));
      auto* outer = new PrefsTransaction;  // never ended: the process dies inside it
      PlayerPrefs::SetInt("stock", 4);
      {
        PrefsTransaction inner;
        PlayerPrefs::SetInt("bought", 1);
      }
      if (endNested) PlayerPrefs::SetString("record", "{}");
      (void)outer;
      _exit(0);
    });
    auto reopened = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened.Value()->GetInt("stock"), 10);
    EXPECT_FALSE(reopened.Value()->HasKey("bought")) << "a nested end commits nothing";
    EXPECT_FALSE(reopened.Value()->HasKey("record"));
  }
  InChildThenDie([&] {
    auto opened = SqlitePrefsStore::Open(path);
    if (!opened) _exit(2);
    PrefsScope scope(std::shared_ptr<PrefsStore>(std::move(opened.Value())));
    {
      PrefsTransaction transaction;
      PlayerPrefs::SetInt("stock", 4);
      PlayerPrefs::SetInt("bought", 1);
    }
    _exit(0);
  });
  auto reopened = SqlitePrefsStore::Open(path);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened.Value()->GetInt("stock"), 4);
  EXPECT_EQ(reopened.Value()->GetInt("bought"), 1);
  std::error_code ec;
  fs::remove_all(pattern, ec);
}

}  // namespace
}  // namespace engine
