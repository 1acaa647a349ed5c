/*
 * Checks that preferences keep their values and types, first with one suite run against every kind
 * of store, then with tests of the SQLite file alone. The file tests work in a temporary directory
 * and put the store through kills, simultaneous first runs, missing permissions and damaged files.
 * A damaged file is moved aside under a numbered name and replaced, while another program's
 * database or an unknown version is refused and left in place. The last tests cover the static
 * facade, its nested scopes and the default path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <variant>
#include <vector>

#include <signal.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Debug.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Prefs/SqlitePrefsStore.h"
#include "Support/ChildProcess.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a uniquely named directory for one test and removes it with all its contents at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the buffer itself, so the name is only known
    // after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
  }
  ~TempDir() {
    // The error-code forms are used because a destructor must not throw. The owner's rights are
    // added back first, since a directory without write permission cannot be emptied.
    std::error_code ec;
    fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(_path, ec);
  }
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

// A file that cannot be opened reads as an empty string, so callers that need real content check
// for that.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the caller goes on.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a database file outside the store, as another program would.
std::string RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  std::string result;
  sqlite3_open(path.c_str(), &db);
  char* error = nullptr;
  // Collects only the first column of each row, with nothing between rows: rows 'a' and 'b' give
  // "ab". The queries below whose answer matters return a single row.
  sqlite3_exec(
      db, sql,
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
        return 0;
      },
      &result, &error);
  // A failing statement replaces the rows collected so far, so an error cannot pass for a result.
  if (error) result = std::string("error: ") + error;
  sqlite3_free(error);
  sqlite3_close(db);
  return result;
}

// Adds a test failure and returns null when the store does not open. The failure does not stop the
// test, so a caller that goes on to use the store asserts the pointer first.
std::unique_ptr<SqlitePrefsStore> OpenOrFail(const fs::path& path) {
  Result<std::unique_ptr<SqlitePrefsStore>> store = SqlitePrefsStore::Open(path);
  if (!store) ADD_FAILURE() << store.Error();
  return store ? std::move(store).Value() : nullptr;
}

// Lets floats be compared exactly: 0.0f == -0.0f is true, but their bits differ.
uint32_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}

// ---- behaviour every store shares ----

struct StoreKind {
  const char* name;
  // The directory is there for the kind that keeps a file; the other two ignore it.
  std::function<std::unique_ptr<PrefsStore>(const fs::path& dir)> make;
};

class PrefsStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // Declared before the store so that it exists when the store is made and is removed only after
  // the store has closed.
  TempDir _dir;
  std::unique_ptr<PrefsStore> _store = GetParam().make(_dir.Path());
};

TEST_P(PrefsStoreContract, AValueKeepsItsTypeAndOtherTypesReadAsDefault) {
  PrefsStore& s = *_store;
  s.SetInt("i", 42);
  s.SetFloat("f", 1.5f);
  s.SetString("s", "text");
  EXPECT_EQ(s.GetInt("i", -1), 42);
  EXPECT_EQ(s.GetFloat("f", -1), 1.5f);
  EXPECT_EQ(s.GetString("s", "none"), "text");

  // A value is not converted on reading. An int asked for as a float gives the caller's default,
  // just as a missing key does.
  EXPECT_EQ(s.GetFloat("i", -1), -1.0f);
  EXPECT_EQ(s.GetString("i", "none"), "none");
  EXPECT_EQ(s.GetInt("f", -1), -1);
  EXPECT_EQ(s.GetInt("s", -1), -1);
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  EXPECT_EQ(s.GetString("missing"), "");

  // Writing another type under the same key replaces the old value, so the int is gone afterwards.
  s.SetString("i", "now a string");
  EXPECT_EQ(s.GetInt("i", -1), -1);
  EXPECT_EQ(s.GetString("i"), "now a string");
}

TEST_P(PrefsStoreContract, DeleteKeyAndDeleteAll) {
  PrefsStore& s = *_store;
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  EXPECT_TRUE(s.HasKey("a"));
  s.DeleteKey("a");
  s.DeleteKey("never there");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", -1), -1);
  EXPECT_TRUE(s.HasKey("b"));
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("b"));
  s.SetInt("a", 3);
  EXPECT_EQ(s.GetInt("a"), 3);
}

TEST_P(PrefsStoreContract, NaNIsRefusedWithAnError) {
  LogCapture log;
  // A good value goes in first, to show that the refused write leaves it in place.
  _store->SetFloat("volume", 0.5f);
  _store->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(_store->GetFloat("volume"), 0.5f);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "refused to store NaN under 'volume'"));
}

TEST_P(PrefsStoreContract, GetGivesTheValueWithItsTypeAndKeepBackupCopiesIt) {
  PrefsStore& s = *_store;
  s.SetInt("i", 1);
  s.SetFloat("f", -0.0f);
  s.SetString("s", "-");
  EXPECT_EQ(s.Get("i"), PrefsValue(int32_t{1}));
  ASSERT_TRUE(s.Get("f") && std::holds_alternative<float>(*s.Get("f")));
  // -0.0 equals 0.0 in a comparison, so the sign has to be looked at on its own.
  EXPECT_TRUE(std::signbit(std::get<float>(*s.Get("f"))));
  EXPECT_EQ(s.Get("s"), PrefsValue(std::string("-")));
  EXPECT_EQ(s.Get("missing"), std::nullopt);

  s.SetString("record", "{broken");
  // The backup is a copy under a numbered key, and the call returns that key. A value equal to the
  // backup already kept gets no new number; a different one, even of another type, gets the next.
  // A missing key returns an empty name and creates nothing.
  EXPECT_EQ(s.KeepBackup("record"), "record.backup-1");
  EXPECT_EQ(s.KeepBackup("record"), "record.backup-1") << "the same value is kept once";
  s.SetInt("record", 7);
  EXPECT_EQ(s.KeepBackup("record"), "record.backup-2");
  EXPECT_EQ(s.GetString("record.backup-1"), "{broken");
  EXPECT_EQ(s.GetInt("record.backup-2"), 7);
  EXPECT_EQ(s.KeepBackup("missing"), "");
  EXPECT_FALSE(s.HasKey("missing.backup-1"));
}

// The third kind opens SQLite's ":memory:" name, which runs the SQL code without any file.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreContract,
    ::testing::Values(StoreKind{"Memory", [](const fs::path&) { return std::make_unique<MemoryPrefsStore>(); }},
                      StoreKind{"SqliteFile",
                                [](const fs::path& dir) -> std::unique_ptr<PrefsStore> {
                                  return OpenOrFail(dir / "prefs.db");
                                }},
                      StoreKind{"SqliteInMemory",
                                [](const fs::path&) -> std::unique_ptr<PrefsStore> { return OpenOrFail(":memory:"); }}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- the file store ----

class SqlitePrefsStoreTest : public ::testing::Test {
 protected:
  TempDir _dir;
  // The "save" folder does not exist yet, so opening a store here also tests that it makes its own
  // folder.
  fs::path _path = _dir.Path() / "save" / "prefs.db";
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveAReopenWithTheirTypes) {
  // Used both as a key and as a value. If keys were pasted into the SQL text, the quote would end
  // the string early.
  const std::string sqlKey = "a'; DROP TABLE prefs;--";
  const std::string unicode = "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xE2\x9C\x93";
  // The length is given because a plain literal would end at the embedded nul, and bytes beyond it
  // are to be tested too.
  const std::string awkward = std::string("say \"hi\" 'there'\n\\ \0 after nul", 28);
  // Values that a detour through decimal text or a careless comparison could change: rounded
  // fractions, negative zero, the smallest and largest floats, and infinity.
  const float floats[] = {0.1f, 1.0f / 3.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity()};
  {
    auto store = OpenOrFail(_path);  // creates the missing directory
    ASSERT_TRUE(store);
    store->SetInt("int", std::numeric_limits<int32_t>::min());
    store->SetInt("int max", std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
    store->SetString("string", awkward);
    store->SetString(sqlKey, unicode);
    store->SetString(unicode, sqlKey);
    store->SetString("", "empty key");
    store->SetInt("deleted", 1);
    store->DeleteKey("deleted");
    store->SetInt("retyped", 5);
    store->SetFloat("retyped", 5.5f);
  }
  LogCapture log;
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("int"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->GetInt("int max"), std::numeric_limits<int32_t>::max());
  for (size_t i = 0; i < std::size(floats); ++i) {
    // The default 7 is none of the stored floats, so a missing row cannot pass for a match.
    EXPECT_EQ(Bits(store->GetFloat("float" + std::to_string(i), 7.0f)), Bits(floats[i])) << floats[i];
  }
  EXPECT_EQ(store->GetString("string"), awkward);
  EXPECT_EQ(store->GetString(sqlKey), unicode);
  EXPECT_EQ(store->GetString(unicode), sqlKey);
  EXPECT_EQ(store->GetString(""), "empty key");
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(store->GetFloat("retyped"), 5.5f);
  EXPECT_EQ(store->GetInt("retyped", -1), -1);
  EXPECT_EQ(store->GetFloat("int", -1), -1.0f);
  // sqlite_schema lists indexes as well as tables, so a count of 1 means the single table and
  // nothing beside it.
  EXPECT_EQ(RunSql(_path, "SELECT count(*) FROM sqlite_schema"), "1");
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);

  store->DeleteAll();
  // Closes the store, so the last check reads the deletion from the file and not from memory.
  store.reset();
  EXPECT_EQ(OpenOrFail(_path)->HasKey("int"), false);
}

TEST_F(SqlitePrefsStoreTest, UsesWalAndAStrictTable) {
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  store->SetInt("k", 1);
  // RunSql uses a connection of its own. It sees "wal" because SQLite records that mode in the
  // file.
  EXPECT_EQ(RunSql(_path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(RunSql(_path, "SELECT strict FROM pragma_table_list WHERE name = 'prefs'"), "1");
  EXPECT_EQ(RunSql(_path, "SELECT typeof(value) FROM prefs WHERE key = 'k'"), "integer");
}

TEST_F(SqlitePrefsStoreTest, SaveMovesEveryWriteIntoTheDatabaseFile) {
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  store->SetInt("level", 4);
  store->Save();
  // The main file alone, without its WAL, must hold the value now.
  const fs::path copy = _dir.Path() / "copy.db";
  // The store is still open here. Closing the last connection would move the WAL into the file by
  // itself and hide a Save that had not done so.
  fs::copy_file(_path, copy);
  EXPECT_EQ(RunSql(copy, "SELECT value FROM prefs WHERE key = 'level'"), "4");
}

TEST_F(SqlitePrefsStoreTest, RowsOfNoPreferenceTypeReadAsAbsentWithAWarning) {
  // The temporary store is closed at the end of this statement, before the rows are added from
  // outside.
  OpenOrFail(_path)->SetInt("good", 1);
  // A blob matches no preference type, and 5000000000 is above the int limit of 2147483647. Each
  // gives one warning, hence the two expected below.
  RunSql(_path, "INSERT INTO prefs VALUES ('blob', x'00ff'), ('huge', 5000000000)");
  LogCapture log;
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("good"), 1);
  EXPECT_FALSE(store->HasKey("blob"));
  EXPECT_EQ(store->GetInt("huge", -1), -1);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, "key 'huge' holds a value of no preference type"));
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SqlitePrefsStoreTest, KilledMidBurstKeepsEveryAcknowledgedWrite) {
  ASSERT_TRUE(OpenOrFail(_path));  // the child only writes
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    Result<std::unique_ptr<SqlitePrefsStore>> opened = SqlitePrefsStore::Open(_path);
    if (!opened) _exit(2);
    SqlitePrefsStore& store = *opened.Value();
    // Runs until the process is killed, with int, float and string taking turns by i % 3. The
    // number goes into the pipe only after the setter has returned, so each number the parent
    // reads stands for a write that must survive.
    for (int32_t i = 0;; ++i) {
      const std::string key = "key " + std::to_string(i);
      if (i % 3 == 0) store.SetInt(key, i);
      else if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) + 0.1f);
      else store.SetString(key, "value " + std::to_string(i));
      if (write(acks[1], &i, sizeof i) != sizeof i) _exit(3);
    }
  }
  // The parent gives up its own write end. Otherwise the loop below would never see the end of the
  // pipe after the child dies.
  close(acks[1]);
  int32_t acknowledged = -1;
  for (int32_t i; read(acks[0], &i, sizeof i) == sizeof i;) {
    acknowledged = i;
    // The loop goes on after the kill and drains what is still in the pipe, so the last
    // acknowledged number can be above 400.
    if (i == 400) kill(child, SIGKILL);
  }
  close(acks[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Exit code 2 means that the child could not open the store, and 3 that it could not write to
  // the pipe.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  ASSERT_GE(acknowledged, 400);

  EXPECT_EQ(RunSql(_path, "PRAGMA integrity_check"), "ok");
  LogCapture log;
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  for (int32_t i = 0; i <= acknowledged; ++i) {
    const std::string key = "key " + std::to_string(i);
    if (i % 3 == 0) ASSERT_EQ(store->GetInt(key, -1), i) << key;
    else if (i % 3 == 1) ASSERT_EQ(store->GetFloat(key, -1), static_cast<float>(i) + 0.1f) << key;
    else ASSERT_EQ(store->GetString(key), "value " + std::to_string(i)) << key;
  }
}

TEST_F(SqlitePrefsStoreTest, ANewStoreNeverHasARollbackJournal) {
  // A kill while a rollback journal exists leaves a hot journal; a new store goes to WAL before its
  // first write, so none is ever made.
  fs::create_directories(_path.parent_path());
  // Non-blocking, so the reading loop ends when no events are left. The folder is made first
  // because a watch needs an existing directory, and the watch starts before the store so that no
  // creation is missed.
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, _path.parent_path().c_str(), IN_CREATE | IN_MOVED_TO), 0);
  OpenOrFail(_path)->SetInt("k", 1);
  std::vector<std::string> made;
  alignas(inotify_event) char buffer[8192];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len) made.emplace_back(event->name);
      // Events vary in size: a fixed header, then len bytes of name. The next one starts after
      // both.
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  // Finding the WAL proves that the watch was working, which gives the missing journal below its
  // meaning.
  EXPECT_NE(std::find(made.begin(), made.end(), "prefs.db-wal"), made.end());
  EXPECT_EQ(std::find(made.begin(), made.end(), "prefs.db-journal"), made.end());
}

TEST_F(SqlitePrefsStoreTest, AHotJournalIsRolledBackNotSetAside) {
  {
    auto store = OpenOrFail(_path);
    ASSERT_TRUE(store);
    store->SetString("kept", "progress");
  }
  // A writer in rollback-journal mode dies mid-transaction after spilling pages into the file.
  const std::string child = testing_support::RunInChild([this] {
    sqlite3* db = nullptr;
    sqlite3_open(_path.c_str(), &db);
    // With a cache of two pages, SQLite must write changed pages into the main file long before
    // any commit. It first saves their old contents in the journal, and that is what the next open
    // needs to undo the change.
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN;"
                 "UPDATE prefs SET value = 'lost' WHERE key = 'kept';", nullptr, nullptr, nullptr);
    for (int i = 0; i < 2000; ++i) {
      const std::string sql = "INSERT INTO prefs VALUES ('spill " + std::to_string(i) + "', '" + std::string(300, 'x') + "')";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    _exit(0);  // no commit, no rollback, no close
    return std::string();
  });
  ASSERT_TRUE(fs::exists(_path.string() + "-journal")) << child;

  LogCapture log;
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  // The file itself may already hold 'lost'; the old value comes back only if the journal is
  // played back.
  EXPECT_EQ(store->GetString("kept"), "progress");
  EXPECT_FALSE(store->HasKey("spill 0"));
  EXPECT_FALSE(fs::exists(_path.string() + ".corrupt-1"));
  EXPECT_FALSE(fs::exists(_path.string() + "-journal"));
  EXPECT_EQ(RunSql(_path, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(RunSql(_path, "PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePrefsStoreTest, FirstRunsAtOnceOnANewStoreAllSucceed) {
  constexpr int kRounds = 6;
  constexpr int kProcesses = 8;
  for (int round = 0; round < kRounds; ++round) {
    const fs::path path = _dir.Path() / ("round" + std::to_string(round)) / "prefs.db";
    // The gate starts all children together. Each blocks in read until every write end is closed,
    // so a child closes its own copy first and the parent closes the last one after all forks.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    std::vector<int> outputs;
    for (int p = 0; p < kProcesses; ++p) {
      int out[2];
      ASSERT_EQ(pipe(out), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(gate[1]);
        close(out[0]);
        char go;
        [[maybe_unused]] const ssize_t opened = read(gate[0], &go, 1);  // returns once the gate closes
        LogCapture log;
        std::string result = "ok";
        Result<std::unique_ptr<SqlitePrefsStore>> store = SqlitePrefsStore::Open(path);
        if (!store) result = store.Error();
        else store.Value()->SetInt("run " + std::to_string(p), p);
        // Warnings and errors count as a failure even when the store opened, so "ok" also means a
        // quiet start.
        for (const LogEntry& entry : log.Entries())
          if (entry.type != LogType::Log) result += "; logged: " + entry.message;
        testing_support::WriteAll(out[1], result);
        // Ends the child without running destructors, which would otherwise remove the directory
        // the other processes are using.
        _exit(0);
      }
      // With the parent's copy closed, reading the output ends when the child exits.
      close(out[1]);
      children.push_back(child);
      outputs.push_back(out[0]);
    }
    close(gate[0]);
    close(gate[1]);
    for (int p = 0; p < kProcesses; ++p) {
      EXPECT_EQ(testing_support::ReadAll(outputs[static_cast<size_t>(p)]), "ok") << "round " << round << ", process " << p;
      close(outputs[static_cast<size_t>(p)]);
      waitpid(children[static_cast<size_t>(p)], nullptr, 0);
    }
    LogCapture log;
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    for (int p = 0; p < kProcesses; ++p) EXPECT_EQ(store->GetInt("run " + std::to_string(p), -1), p);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
  }
}

// ---- stores this user may not use as they are ----

struct Permissions {
  const char* name;
  bool makeStore;
  // Applied only when makeStore is true; without a store there is no file to set it on.
  fs::perms file;
  fs::perms folder;
  const char* problem;  // after "Preference store '<path>'"; {folder} stands for the folder
};

class StorePermissions : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<Permissions> {};

TEST_P(StorePermissions, RefuseWithTheMissingPermissionAndLeaveTheStoreAsItIs) {
  const Permissions& c = GetParam();
  fs::create_directories(_path.parent_path());
  if (c.makeStore) OpenOrFail(_path)->SetString("progress", "level 9");
  const std::string before = c.makeStore ? ReadFile(_path) : "";
  testing_support::GiveToUnprivileged(_dir.Path());
  if (c.makeStore) fs::permissions(_path, c.file);
  // The modes are set last, because the steps above still have to write the file and its folder.
  fs::permissions(_path.parent_path(), c.folder);

  const std::string error = testing_support::RunInChild(
      [this] {
        Result<std::unique_ptr<SqlitePrefsStore>> store = SqlitePrefsStore::Open(_path);
        return store ? std::string("opened") : store.Error();
      },
      true);
  // The folder gets its rights back before the checks, which have to look inside it and open the
  // store again.
  fs::permissions(_path.parent_path(), fs::perms::owner_all);
  std::string expected = std::string("Preference store '") + _path.string() + "'" + c.problem;
  // The length 8 is that of "{folder}" itself; the inserted path is put in quotes.
  if (const size_t at = expected.find("{folder}"); at != std::string::npos)
    expected.replace(at, 8, "'" + _path.parent_path().string() + "'");
  EXPECT_EQ(error, expected);
  EXPECT_FALSE(fs::exists(_path.string() + ".corrupt-1"));
  if (c.makeStore) {
    fs::permissions(_path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(_path), before);
    EXPECT_EQ(OpenOrFail(_path)->GetString("progress"), "level 9");
  } else {
    EXPECT_FALSE(fs::exists(_path));
  }
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// The execute bits let the path still be searched, so the file is found and only creating files in
// the folder is denied.
constexpr fs::perms kFolderReadOnly = kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(
    Cases, StorePermissions,
    ::testing::Values(
        Permissions{"ReadOnlyFile", true, kReadOnly, fs::perms::owner_all, " cannot be written: no write permission on the file"},
        Permissions{"UnreadableFile", true, fs::perms::none, fs::perms::owner_all, " cannot be read: no read permission on the file"},
        Permissions{"ReadOnlyFolder", true, kReadOnly | fs::perms::owner_write, kFolderReadOnly,
                    " cannot be written: no write permission on its folder {folder}"},
        Permissions{"NewStoreInReadOnlyFolder", false, fs::perms::none, kFolderReadOnly,
                    " cannot be written: no write permission on its folder {folder}"}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- files that are not a usable store ----

struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
  // The text that follows the quoted path in the store's message.
  const char* reason;
};

void RandomBytes(const fs::path& path) {
  // A fixed seed gives the same bytes on every run.
  std::mt19937 random(7);
  std::string bytes(8192, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  WriteFile(path, bytes);
}

void TruncatedStore(const fs::path& path) {
  {
    auto store = OpenOrFail(path);
    for (int i = 0; i < 400; ++i) store->SetString("key " + std::to_string(i), std::string(200, 'x'));
  }
  // The 400 values of 200 characters fill many pages. Cutting off the second half leaves the
  // header at the start intact, so the file still counts as a database, but a corrupt one.
  fs::resize_file(path, fs::file_size(path) / 2);
}

void ForeignDatabase(const fs::path& path) {
  RunSql(path, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('ann');");
}

void NewerStoreVersion(const fs::path& path) {
  // Closes the store at once, so the version is changed on a finished file.
  OpenOrFail(path).reset();
  RunSql(path, "PRAGMA user_version = 7");
}

class BadStoreFile : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadStoreFile, IsSetAsideWithAClearErrorAndAFreshStoreWorks) {
  fs::create_directories(_path.parent_path());
  GetParam().make(_path);
  const std::string original = ReadFile(_path);
  // An empty file would simply become a new store, so the case needs real content.
  ASSERT_FALSE(original.empty());
  const fs::path firstAside = _path.string() + ".corrupt-1";
  // Takes the first free name, so the bad file must go to number 2 and the earlier one must keep
  // its content.
  WriteFile(firstAside, "an earlier bad file");
  const fs::path aside = _path.string() + ".corrupt-2";

  {
    LogCapture log;
    auto store = OpenOrFail(_path);
    ASSERT_TRUE(store);
    const std::string expected = "Preference store '" + _path.string() + "' " + GetParam().reason;
    ASSERT_EQ(log.Count(LogType::Error), 1);
    const std::string& message = log.Entries().back().message;
    EXPECT_TRUE(message.starts_with(expected)) << message;
    EXPECT_NE(message.find("set it aside as '" + aside.string() + "'"), std::string::npos) << message;
    EXPECT_FALSE(store->HasKey("key 0"));
    store->SetInt("fresh", 1);
  }
  EXPECT_EQ(ReadFile(aside), original);
  EXPECT_FALSE(fs::exists(aside.string() + "-wal"));
  EXPECT_EQ(ReadFile(firstAside), "an earlier bad file");

  LogCapture log;
  EXPECT_EQ(OpenOrFail(_path)->GetInt("fresh"), 1);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStoreFile,
    ::testing::Values(BadFile{"RandomBytes", RandomBytes, "is not a database"},
                      BadFile{"Truncated", TruncatedStore, "is corrupt"}),
    [](const auto& test) { return std::string(test.param.name); });

// Someone's data, only not ours to use: refused, never moved.
class UnusableStoreFile : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnusableStoreFile, IsRefusedAndLeftAsItIs) {
  fs::create_directories(_path.parent_path());
  GetParam().make(_path);
  const std::string original = ReadFile(_path);
  LogCapture log;
  Result<std::unique_ptr<SqlitePrefsStore>> store = SqlitePrefsStore::Open(_path);
  EXPECT_EQ(store.Error(), "Preference store '" + _path.string() + "' " + GetParam().reason + "; it was left as it is");
  EXPECT_EQ(ReadFile(_path), original);
  EXPECT_FALSE(fs::exists(_path.string() + ".corrupt-1"));
  // The refusal is returned to the caller in the result and is not logged as well.
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableStoreFile,
    ::testing::Values(BadFile{"ForeignSchema", ForeignDatabase, "is a database of another program (tables: users)"},
                      BadFile{"NewerVersion", NewerStoreVersion, "has unknown store version 7"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SqlitePrefsStoreTest, ASetAsideFileTakesItsWalAlong) {
  // A store with a damaged page in its file and its latest write still only in its WAL, as after a
  // crash.
  const fs::path elsewhere = _dir.Path() / "other.db";
  {
    auto store = OpenOrFail(elsewhere);
    for (int i = 0; i < 400; ++i) store->SetString("key " + std::to_string(i), std::string(200, 'x'));
    store->Save();
    // Written after Save, so it is still only in the WAL. Both files are copied while the store is
    // open, because closing it would merge the WAL and delete it.
    store->SetInt("zz only in the wal", 1);
    fs::create_directories(_path.parent_path());
    fs::copy_file(elsewhere, _path);
    fs::copy_file(elsewhere.string() + "-wal", _path.string() + "-wal");
  }
  const std::string page(4096, '\xff');
  std::fstream file(_path, std::ios::in | std::ios::out | std::ios::binary);
  // Rounds the middle of the file down to the start of a 4096-byte page. A file of 102400 bytes
  // gives 51200 / 4096 = 12, so the damage starts at 49152.
  file.seekp(static_cast<std::streamoff>(fs::file_size(_path) / 2 / 4096 * 4096));
  file.write(page.data(), static_cast<std::streamsize>(page.size()));
  file.close();
  const std::string wal = ReadFile(_path.string() + "-wal");
  ASSERT_FALSE(wal.empty());

  LogCapture log;
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "is corrupt"));
  EXPECT_FALSE(store->HasKey("zz only in the wal"));
  // Compared inside EXPECT_TRUE, so a mismatch does not print the binary contents.
  EXPECT_TRUE(ReadFile(_path.string() + ".corrupt-1-wal") == wal) << "the WAL went along with its file";
}

TEST_F(SqlitePrefsStoreTest, AnEmptyFileBecomesAStore) {
  fs::create_directories(_path.parent_path());
  WriteFile(_path, "");
  LogCapture log;
  auto store = OpenOrFail(_path);
  ASSERT_TRUE(store);
  store->SetInt("k", 2);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_FALSE(fs::exists(_path.string() + ".corrupt-1"));
}

TEST_F(SqlitePrefsStoreTest, OpenFailsClearlyWhenNoStoreCanBeMade) {
  fs::create_directories(_path);  // a directory where the file should be
  Result<std::unique_ptr<SqlitePrefsStore>> onDirectory = SqlitePrefsStore::Open(_path);
  EXPECT_EQ(onDirectory.Error(), "Preference store '" + _path.string() + "' is not a regular file");

  // A regular file stands where a folder would be needed, so creating the folder has to fail.
  WriteFile(_dir.Path() / "file", "x");
  const fs::path underFile = _dir.Path() / "file" / "prefs.db";
  Result<std::unique_ptr<SqlitePrefsStore>> underAFile = SqlitePrefsStore::Open(underFile);
  EXPECT_TRUE(underAFile.Error().starts_with("Preference store '" + underFile.string() + "': cannot create its folder '" +
                                            underFile.parent_path().string() + "'"))
      << underAFile.Error();
}

// ---- the facade ----

TEST(PlayerPrefs, ForwardsToTheInstalledStoreAndScopesRestoreThePrevious) {
  auto outer = std::make_shared<MemoryPrefsStore>();
  PrefsScope outerScope(outer);
  PlayerPrefs::SetInt("level", 3);
  EXPECT_EQ(outer->GetInt("level"), 3);
  {
    PrefsScope inner;
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("weapon", "axe");
    EXPECT_EQ(inner.Store().GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("weapon"), "axe");
    // Installing null takes the inner store out of use. The end of the scope must still bring back
    // the outer store, though the installed one was changed in between.
    PlayerPrefs::Install(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("weapon"));
  }
  EXPECT_EQ(&PlayerPrefs::Store(), outer.get());
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
  PlayerPrefs::DeleteKey("level");
  EXPECT_FALSE(outer->HasKey("level"));
}

TEST(PlayerPrefs, DefaultPathFollowsTheXdgDataDirectory) {
  // Puts an environment variable back when the test ends, including the state of not being set.
  // The value is copied, since the pointer from getenv may not outlive a later setenv.
  struct SavedEnv {
    const char* name;
    std::optional<std::string> value;
    explicit SavedEnv(const char* n) : name(n) {
      if (const char* v = std::getenv(n)) value = v;
    }
    ~SavedEnv() {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  };
  SavedEnv xdg("XDG_DATA_HOME");
  SavedEnv home("HOME");
  setenv("HOME", "/home/player", 1);

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(DefaultPrefsPath(), fs::path("/data/xdg/zorrel-game/prefs.db"));
  // The XDG rules accept only absolute paths, so a relative one is ignored and the path falls back
  // to HOME, just as when the variable is unset.
  setenv("XDG_DATA_HOME", "relative/dir", 1);
  EXPECT_EQ(DefaultPrefsPath(), fs::path("/home/player/.local/share/zorrel-game/prefs.db"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultPrefsPath(), fs::path("/home/player/.local/share/zorrel-game/prefs.db"));
}

}  // namespace
}  // namespace engine
