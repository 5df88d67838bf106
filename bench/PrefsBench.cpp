// Saving 100 changed preference keys through the store, against the floor: a bare
// SQLite transaction of 100 prepared upserts into the same table with the same
// journal settings. Goal: the store within 1.5x of the floor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"

namespace {

// Times two ways of writing the same keys and integers, one transaction per iteration on the bare
// side and one Save on the store side. Both take a fresh database file from BenchFile and delete
// its folder at the end, so neither starts with the other's rows.
constexpr int kKeyCount = 100;

std::filesystem::path BenchFile(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("runeleaf-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / name;
  // In WAL mode SQLite keeps -wal and -shm files beside the database; a leftover one must not be
  // paired with a new file.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  return file;
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeyCount; ++i) keys.push_back("_progress_en_level_" + std::to_string(i));
  return keys;
}

void PrefsStoreSave(benchmark::State& state) {
  auto file = BenchFile("store.sqlite3");
  auto keys = Keys();
  {
    // The inner scope destroys the store before its folder is removed.
    kiln::PrefsStore store(file);
    int round = 0;
    for (auto _ : state) {
      ++round;
      // Values differ every round, so no key is saved unchanged: key 5 gets 105 in round 1 and 205
      // in round 2.
      for (int i = 0; i < kKeyCount; ++i) store.SetInt(keys[i], round * kKeyCount + i);
      store.Save();
    }
  }
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(PrefsStoreSave)->Unit(benchmark::kMicrosecond);

void BareSqliteUpserts(benchmark::State& state) {
  auto file = BenchFile("bare.sqlite3");
  auto keys = Keys();
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     -1, &upsert, nullptr);
  int round = 0;
  for (auto _ : state) {
    ++round;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kKeyCount; ++i) {
      // SQLITE_STATIC makes SQLite keep the pointer without copying, so keys must stay unmodified
      // while bound.
      sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
      sqlite3_bind_int(upsert, 3, round * kKeyCount + i);
      sqlite3_step(upsert);
      // A stepped statement must be reset before it can be bound again.
      sqlite3_reset(upsert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  // An unfinalized statement would make sqlite3_close fail with SQLITE_BUSY.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BareSqliteUpserts)->Unit(benchmark::kMicrosecond);

}  // namespace
