/*
 * Times integer writes and reads on a SQLite store kept in a temporary directory. Each benchmark
 * opens its own TempStore and skips with an error if that gave no store, so the timed loops can
 * use the pointer unchecked.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Prefs/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;

// A file store in a fresh temporary directory, removed afterwards.
class TempStore {
 public:
  TempStore() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    auto opened = engine::SqlitePrefsStore::Open(_dir / "prefs.db");
    if (opened) _store = std::move(opened).Value();
  }
  ~TempStore() {
    // Members are destroyed only after this body, so the store is released by hand before its
    // directory is deleted.
    _store.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!_dir.empty()) fs::remove_all(_dir, ec);
  }
  engine::SqlitePrefsStore* Get() const { return _store.get(); }

 private:
  fs::path _dir;
  std::unique_ptr<engine::SqlitePrefsStore> _store;
};

// One committed transaction per call, as the game writes a level or a flag.
void BM_PrefsSetInt(benchmark::State& state) {
  TempStore temp;
  if (!temp.Get()) return state.SkipWithError("could not open a store");
  int32_t value = 0;
  for (auto _ : state) temp.Get()->SetInt("Passed_Level", ++value);
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetIntManyKeys(benchmark::State& state) {
  TempStore temp;
  if (!temp.Get()) return state.SkipWithError("could not open a store");
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back("building_" + std::to_string(i) + "_Level");
  int32_t i = 0;
  for (auto _ : state) {
    // Keys are reused in turn: write 1000 returns to key 0 and replaces its value 0 with 1000.
    temp.Get()->SetInt(keys[static_cast<size_t>(i) % keys.size()], i);
    ++i;
  }
}
BENCHMARK(BM_PrefsSetIntManyKeys);

void BM_PrefsGetInt(benchmark::State& state) {
  TempStore temp;
  if (!temp.Get()) return state.SkipWithError("could not open a store");
  for (int i = 0; i < 1000; ++i) temp.Get()->SetInt("building_" + std::to_string(i) + "_Level", i);
  // Key 500 is among these, so the timed read finds a stored value instead of falling back to the
  // default.
  const std::string key = "building_500_Level";
  for (auto _ : state) benchmark::DoNotOptimize(temp.Get()->GetInt(key, 1));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
