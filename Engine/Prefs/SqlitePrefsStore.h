#pragma once
// The preference store in an SQLite database file.
//
// Each Set, DeleteKey and DeleteAll is its own committed transaction before it returns (WAL journal,
// synchronous=NORMAL), so a crash or a kill of the process loses nothing already written and cannot
// corrupt the file; Save checkpoints, which also syncs to disk. A new file is in WAL mode from its
// first write, so no kill leaves a rollback journal beside it; one left by an older store is rolled
// back at open, as the database does. A write that meets another process's lock is retried for up to
// the busy timeout; one that still fails is logged and the value kept for the rest of the run. Reads
// come from an in-memory copy loaded at open.
//
// Open sets a file aside only when the database itself reports it as not a database or malformed:
// it is renamed to "<name>.corrupt-N" (N the first number not taken, its -wal/-journal files moved
// along), the problem logged as an error naming both files, and a fresh store is made in its place.
// Anything else that may be someone's data is left as it is and Open fails naming the problem: a
// database of another program or of a newer store version, a file locked by another process, a file
// this user may not read or write, or a folder it may not write (the journal files live there).
// Several processes may open one new file at once: the schema is made once, inside one transaction.
//
// Table: prefs(key TEXT PRIMARY KEY, value ANY) STRICT, so each value keeps its SQLite type
// (INTEGER, REAL, TEXT), which is the type read back. The header's application_id marks the file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PrefsStore.h"
#include "Engine/Serialization/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens or creates the store at path, creating missing parent directories. ":memory:" gives a
  // database that lives only as long as the store.
  static Result<std::unique_ptr<SqlitePrefsStore>> Open(const std::filesystem::path& path);

  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  void BeginTransaction() override;
  void EndTransaction() override;

  const std::filesystem::path& Path() const { return _path; }

 private:
  explicit SqlitePrefsStore(std::filesystem::path path) : _path(std::move(path)) {}
  Result<void> Connect();
  // Runs a prepared statement once (binding key when given), logging a failure.
  void Run(sqlite3_stmt* statement, std::string_view key, std::string_view action);
  void Close();

  std::filesystem::path _path;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
  MemoryPrefsStore _cache;
  int _transactionDepth = 0;
};

}  // namespace engine
