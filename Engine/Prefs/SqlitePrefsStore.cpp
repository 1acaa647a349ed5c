#include "Engine/Prefs/SqlitePrefsStore.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "Engine/Core/Debug.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kApplicationId = 0x5A505246;  // "ZPRF"
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    "PRAGMA application_id = 1515213382;"
    "PRAGMA user_version = 1;";
static_assert(kApplicationId == 1515213382);

bool IsMemoryPath(const fs::path& path) {
  return path.native() == ":memory:";
}

std::string Quoted(const fs::path& path) {
  // Built by appends: g++ 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string.
  std::string quoted(1, '\'');
  quoted += path.native();
  quoted += '\'';
  return quoted;
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// What a failed check means for the file.
enum class Verdict {
  Usable,
  NeedsWriter,  // a hot journal or a WAL to recover: only a read-write connection can
  SetAside,     // the database itself reports the file as not a database, or malformed
  Refuse,       // may well be someone's data (another program's, a newer store, locked): touch nothing
};

struct Check {
  Verdict verdict = Verdict::Usable;
  std::string reason;
};

Check Problem(int rc, std::string reason) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return {Verdict::SetAside, std::move(reason)};
    case SQLITE_READONLY: return {Verdict::NeedsWriter, std::move(reason)};
    default: return {Verdict::Refuse, std::move(reason)};
  }
}

std::string Describe(int rc, sqlite3* db) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB: return "is not a database";
    case SQLITE_CORRUPT: return "is corrupt (" + std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ")";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "is locked by another process";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "cannot be opened (" + std::string(sqlite3_errstr(rc)) + ")";
    case SQLITE_IOERR: return "cannot be read (" + std::string(sqlite3_errstr(rc)) + ")";
    default: return "cannot be used (" + std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ")";
  }
}

// Empty when this process may use path as mode asks; otherwise the missing permission.
std::string MissingPermission(const fs::path& path, int mode) {
  if (access(path.c_str(), mode) == 0) return {};
  const int error = errno;
  if (error == EROFS) return "it is on a read-only file system";
  if (error == EACCES || error == EPERM) return (mode & W_OK) ? "no write permission" : "no read permission";
  return std::error_code(error, std::generic_category()).message();
}

// A store is used read-write, with its journal files next to it: the file must be readable and
// writable, and its folder writable.
std::string PermissionProblem(const fs::path& path, bool exists) {
  if (exists) {
    for (const int mode : {R_OK, W_OK}) {
      if (std::string missing = MissingPermission(path, mode); !missing.empty())
        return std::string(mode == R_OK ? " cannot be read: " : " cannot be written: ") + missing + " on the file";
    }
  }
  const fs::path folder = FolderOf(path);
  if (std::string missing = MissingPermission(folder, W_OK | X_OK); !missing.empty())
    return " cannot be written: " + missing + " on its folder " + Quoted(folder);
  return {};
}

struct Connection {
  sqlite3* db = nullptr;
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { sqlite3_close(db); }
  sqlite3* Release() { return std::exchange(db, nullptr); }
};

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

bool IsBusy(int rc) {
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// Retries step while another connection holds a lock, up to the busy timeout. The busy handler
// already waits in most cases, but not when a read must become a write (two first runs switching a
// new file to WAL at once), nor while a WAL is being recovered.
template <class Step>
int RetryWhileBusy(Step step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    const int rc = step();
    if (!IsBusy(rc) || std::chrono::steady_clock::now() >= deadline) return rc;
    sqlite3_sleep(1);
  }
}

int Exec(sqlite3* db, const char* sql) {
  return RetryWhileBusy([&] { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); });
}

// Runs a query and collects the first column of each row as text.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  Statement s;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
    rows.emplace_back(text ? text : "");
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
  Statement s;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(s.stmt);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
  out = sqlite3_column_int64(s.stmt, 0);
  return SQLITE_OK;
}

bool IsEmptyDatabase(sqlite3* db, Check& check) {
  int64_t objects = 0;
  int64_t applicationId = 0;
  int rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
  if (rc == SQLITE_OK) rc = QueryInt(db, "PRAGMA application_id", applicationId);
  if (rc != SQLITE_OK) {
    check = Problem(rc, Describe(rc, db));
    return false;
  }
  return objects == 0 && applicationId == 0;
}

// Reads only, unless a journal must be rolled back or a WAL recovered first (writer): a file found
// wanting must be set aside or refused exactly as it was.
Check Inspect(const fs::path& path, bool writer) {
  Connection c;
  int rc = sqlite3_open_v2(path.c_str(), &c.db, writer ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) return Problem(rc, Describe(rc, c.db));
  sqlite3_extended_result_codes(c.db, 1);
  sqlite3_busy_timeout(c.db, kBusyTimeoutMs);

  Check check;
  if (IsEmptyDatabase(c.db, check)) return check;
  if (check.verdict != Verdict::Usable) return check;

  int64_t applicationId = 0;
  int64_t version = 0;
  std::vector<std::string> tables;
  std::vector<std::string> columns;
  rc = QueryInt(c.db, "PRAGMA application_id", applicationId);
  if (rc == SQLITE_OK) rc = QueryInt(c.db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = QueryColumn(c.db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", tables);
  if (rc == SQLITE_OK) {
    rc = QueryColumn(c.db,
                     "SELECT name || ' ' || type || ' ' || pk || ' ' || \"notnull\" FROM pragma_table_info('prefs')",
                     columns);
  }
  if (rc != SQLITE_OK) return Problem(rc, Describe(rc, c.db));

  if (applicationId != kApplicationId) {
    std::string names;
    for (const std::string& table : tables) names += (names.empty() ? "" : ", ") + table;
    return {Verdict::Refuse, "is a database of another program (tables: " + (names.empty() ? "none" : names) + ")"};
  }
  if (version != kSchemaVersion) {
    return {Verdict::Refuse, "has unknown store version " + std::to_string(version)};
  }
  const std::vector<std::string> expected = {"key TEXT 1 1", "value ANY 0 1"};
  if (columns != expected) return {Verdict::Refuse, "has a preference table of the wrong shape"};

  std::vector<std::string> problems;
  rc = QueryColumn(c.db, "PRAGMA quick_check", problems);
  if (rc != SQLITE_OK) return Problem(rc, Describe(rc, c.db));
  if (problems.empty() || problems.front() != "ok") {
    return {Verdict::SetAside, "is corrupt (" + (problems.empty() ? std::string("no check result") : problems.front()) + ")"};
  }
  return {};
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

struct Journals {
  bool wal = false;
  bool rollback = false;
};

Journals ExistingJournals(const fs::path& path) {
  std::error_code ec;
  return {fs::exists(WithSuffix(path, "-wal"), ec), fs::exists(WithSuffix(path, "-journal"), ec)};
}

// Renames the file (and the journal files it had before we looked) to the first free
// "<path>.corrupt-N". Journals that only our inspection made are removed.
Result<fs::path> SetAside(const fs::path& path, Journals had) {
  std::error_code ec;
  fs::path target;
  for (int n = 1;; ++n) {
    target = WithSuffix(path, ".corrupt-" + std::to_string(n));
    if (!fs::exists(target, ec) && !fs::exists(WithSuffix(target, "-wal"), ec) &&
        !fs::exists(WithSuffix(target, "-journal"), ec)) {
      break;
    }
  }
  fs::rename(path, target, ec);
  if (ec) return Failure{"could not rename it to " + Quoted(target) + " (" + ec.message() + ")"};
  // A journal belongs to its database: replayed onto a fresh file it would corrupt it.
  for (const auto& [journal, existed] : {std::pair{"-wal", had.wal}, std::pair{"-journal", had.rollback}}) {
    const fs::path from = WithSuffix(path, journal);
    if (existed) fs::rename(from, WithSuffix(target, journal), ec);
    else fs::remove(from, ec);
  }
  fs::remove(WithSuffix(path, "-shm"), ec);
  return target;
}

}  // namespace

Result<std::unique_ptr<SqlitePrefsStore>> SqlitePrefsStore::Open(const std::filesystem::path& path) {
  const std::string name = "Preference store " + Quoted(path);
  if (!IsMemoryPath(path)) {
    std::error_code ec;
    if (path.has_parent_path()) {
      fs::create_directories(path.parent_path(), ec);
      if (ec) return Failure{name + ": cannot create its folder " + Quoted(path.parent_path()) + " (" + ec.message() + ")"};
    }
    const fs::file_status status = fs::status(path, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) return Failure{name + " is not a regular file"};
    // A store this user may not read or write is still the player's progress: refused, not set aside.
    if (std::string problem = PermissionProblem(path, exists); !problem.empty()) return Failure{name + problem};
    if (exists) {
      const Journals journals = ExistingJournals(path);
      Check check = Inspect(path, false);
      if (check.verdict == Verdict::NeedsWriter) check = Inspect(path, true);
      if (check.verdict == Verdict::Refuse || check.verdict == Verdict::NeedsWriter)
        return Failure{name + " " + check.reason + "; it was left as it is"};
      if (check.verdict == Verdict::SetAside) {
        Result<fs::path> moved = SetAside(path, journals);
        if (!moved) return Failure{name + " " + check.reason + ", and " + moved.Error()};
        Debug::LogError(name + " " + check.reason + "; set it aside as " + Quoted(moved.Value()) +
                        " and started a fresh store");
      }
    }
  }

  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path));
  if (Result<void> connected = store->Connect(); !connected) {
    return Failure{name + " " + connected.Error()};
  }
  return store;
}

Result<void> SqlitePrefsStore::Connect() {
  Connection c;
  int rc = sqlite3_open_v2(_path.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Failure{Describe(rc, c.db)};
  sqlite3_extended_result_codes(c.db, 1);
  sqlite3_busy_timeout(c.db, kBusyTimeoutMs);
  auto fail = [&c](int code) { return Failure{Describe(code, c.db)}; };

  // A file without a header yet enters WAL by writing its first page with no journal (a MEMORY
  // journal turns into none on the switch), so no kill ever leaves a rollback journal beside a new
  // store. Only while this connection has seen no header: on a store already in WAL, MEMORY would
  // switch it out of WAL.
  if (!IsMemoryPath(_path)) {
    int64_t pages = 0;
    rc = RetryWhileBusy([&] { return QueryInt(c.db, "PRAGMA page_count", pages); });
    if (rc == SQLITE_OK && pages == 0) rc = sqlite3_exec(c.db, "PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    std::vector<std::string> mode;
    if (rc == SQLITE_OK) rc = RetryWhileBusy([&] {
      mode.clear();
      return QueryColumn(c.db, "PRAGMA journal_mode = WAL", mode);
    });
    if (rc != SQLITE_OK) return fail(rc);
    if (mode.empty() || mode.front() != "wal") {
      // A file system without shared memory: a rollback journal on disk still survives a kill.
      Debug::LogWarning("Preference store " + Quoted(_path) + ": no write-ahead log here; using a rollback journal");
      rc = Exec(c.db, "PRAGMA journal_mode = DELETE");
      if (rc != SQLITE_OK) return fail(rc);
    }
    rc = sqlite3_exec(c.db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }

  // Several first runs may meet here on one new file: the schema is made inside one write
  // transaction, by whichever comes first.
  Check check;
  if (IsEmptyDatabase(c.db, check)) {
    rc = Exec(c.db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && IsEmptyDatabase(c.db, check)) rc = sqlite3_exec(c.db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && check.verdict == Verdict::Usable) rc = Exec(c.db, "COMMIT");
    if (rc != SQLITE_OK || check.verdict != Verdict::Usable) {
      sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
      return rc != SQLITE_OK ? fail(rc) : Failure{check.reason};
    }
  } else if (check.verdict != Verdict::Usable) {
    return Failure{check.reason};
  }

  const auto prepare = [&c](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(c.db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
  };
  Statement load;
  rc = prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               &_upsert);
  if (rc == SQLITE_OK) rc = prepare("DELETE FROM prefs WHERE key = ?1", &_delete);
  if (rc == SQLITE_OK) rc = prepare("DELETE FROM prefs", &_deleteAll);
  if (rc == SQLITE_OK) rc = prepare("SELECT key, value FROM prefs", &load.stmt);
  if (rc != SQLITE_OK) {
    const Failure failure = fail(rc);
    _db = c.Release();
    Close();
    return failure;
  }

  while ((rc = sqlite3_step(load.stmt)) == SQLITE_ROW) {
    const std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(load.stmt, 0)),
                               static_cast<size_t>(sqlite3_column_bytes(load.stmt, 0)));
    switch (sqlite3_column_type(load.stmt, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(load.stmt, 1);
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
          _cache.Put(key, static_cast<int32_t>(value));
          continue;
        }
        break;
      }
      case SQLITE_FLOAT: _cache.Put(key, static_cast<float>(sqlite3_column_double(load.stmt, 1))); continue;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(load.stmt, 1));
        _cache.Put(key, std::string(text, static_cast<size_t>(sqlite3_column_bytes(load.stmt, 1))));
        continue;
      }
      default: break;
    }
    Debug::LogWarning("Preference store " + Quoted(_path) + ": key '" + std::string(key) +
                      "' holds a value of no preference type; it reads as absent");
  }
  if (rc != SQLITE_DONE) {
    const Failure failure = fail(rc);
    _db = c.Release();
    Close();
    return failure;
  }
  _db = c.Release();
  return {};
}

SqlitePrefsStore::~SqlitePrefsStore() {
  Close();
}

void SqlitePrefsStore::Close() {
  for (sqlite3_stmt** statement : {&_upsert, &_delete, &_deleteAll}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(_db);
  _db = nullptr;
}

void SqlitePrefsStore::Run(sqlite3_stmt* statement, std::string_view key, std::string_view action) {
  const bool keyed = statement != _deleteAll;
  int rc = SQLITE_OK;
  if (keyed) rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK) rc = RetryWhileBusy([&] {
    const int step = sqlite3_step(statement);
    if (IsBusy(step)) sqlite3_reset(statement);
    return step;
  });
  if (rc != SQLITE_DONE) {
    std::string what(action);
    if (keyed) what += " '" + std::string(key) + "'";
    Debug::LogError("Preference store " + Quoted(_path) + ": could not " + what + " (" + sqlite3_errmsg(_db) +
                    "); the change lasts only for this run");
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

int32_t SqlitePrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
  return _cache.GetInt(key, defaultValue);
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return _cache.GetFloat(key, defaultValue);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return _cache.GetString(key, defaultValue);
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
  return _cache.HasKey(key);
}

void SqlitePrefsStore::SetInt(std::string_view key, int32_t value) {
  sqlite3_bind_int(_upsert, 2, value);
  Run(_upsert, key, "write");
  _cache.SetInt(key, value);
}

void SqlitePrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    _cache.SetFloat(key, value);  // refuses and logs
    return;
  }
  sqlite3_bind_double(_upsert, 2, static_cast<double>(value));
  Run(_upsert, key, "write");
  _cache.SetFloat(key, value);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_bind_text64(_upsert, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  Run(_upsert, key, "write");
  _cache.SetString(key, value);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
  Run(_delete, key, "delete");
  _cache.DeleteKey(key);
}

void SqlitePrefsStore::DeleteAll() {
  Run(_deleteAll, {}, "delete all keys");
  _cache.DeleteAll();
}

void SqlitePrefsStore::Save() {
  const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK && !IsMemoryPath(_path)) {
    Debug::LogError("Preference store " + Quoted(_path) + ": could not save (" + sqlite3_errmsg(_db) + ")");
  }
}

void SqlitePrefsStore::BeginTransaction() {
  if (_transactionDepth++ > 0) return;
  if (Exec(_db, "BEGIN IMMEDIATE") != SQLITE_OK)
    Debug::LogError("Preference store " + Quoted(_path) + ": could not begin a transaction (" + sqlite3_errmsg(_db) +
                    "); its writes land one by one");
}

void SqlitePrefsStore::EndTransaction() {
  if (_transactionDepth == 0 || --_transactionDepth > 0) return;
  if (sqlite3_get_autocommit(_db) != 0) return;  // the begin failed
  if (Exec(_db, "COMMIT") != SQLITE_OK) {
    Debug::LogError("Preference store " + Quoted(_path) + ": could not commit (" + sqlite3_errmsg(_db) +
                    "); the changes last only for this run");
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace engine
