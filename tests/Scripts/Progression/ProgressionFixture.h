/*
 * Points the preferences at a SQLite file in a fresh temporary directory, so that progression
 * tests go through the real store without meeting each other's data. TempStoreFile owns the
 * directory and opens the database in it; ProgressionTest builds the store, the preferences scope
 * and the world on top, in that order. MakeSaveKey supplies the keys.
 */
#pragma once
// A world over a fresh preference store in a temporary database file, and save keys made in code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Engine/Core/World.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Prefs/SqlitePrefsStore.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::Progression::Testing {

class TempStoreFile {
 public:
  TempStoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "progression-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _dir = pattern;
  }
  ~TempStoreFile() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  TempStoreFile(const TempStoreFile&) = delete;
  TempStoreFile& operator=(const TempStoreFile&) = delete;

  std::filesystem::path Path() const { return _dir / "prefs.db"; }

  std::shared_ptr<engine::SqlitePrefsStore> Open() const {
    engine::Result<std::unique_ptr<engine::SqlitePrefsStore>> opened = engine::SqlitePrefsStore::Open(Path());
    if (!opened) throw std::runtime_error(opened.Error());
    return std::shared_ptr<engine::SqlitePrefsStore>(std::move(opened.Value()));
  }

 private:
  std::filesystem::path _dir;
};

inline std::unique_ptr<SaveKey> MakeSaveKey(const std::string& key) {
  auto saveKey = std::make_unique<SaveKey>();
  if (!engine::SetField(*saveKey, "_key", key)) throw std::runtime_error("SaveKey has no _key");
  saveKey->SetName(key);
  return saveKey;
}

class ProgressionTest : public ::testing::Test {
 protected:
  // Declaration order matters: members are destroyed bottom up, so the world goes before the
  // preferences scope, and the directory is removed only after the fixture has released its store.
  TempStoreFile _file;
  std::shared_ptr<engine::SqlitePrefsStore> _store = _file.Open();
  engine::PrefsScope _prefs{_store};
  engine::World _world;
};

}  // namespace Scripts::Progression::Testing
