#pragma once
// The preferences store: int, float and string values per key, kept in memory and
// written to an SQLite file on Save(), all changes in one transaction. A get of
// another kind than the key holds gives the default.
//
// The file holds table prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)
// with kind 'int', 'float' or 'string'. A damaged file is renamed aside
// ("<file>.damaged-<n>") and the store starts empty. Between saves only memory
// changes, so a crash loses at most what was not yet saved, never the file. A file
// that can be read but not written (a read-only data folder) is read once and left
// as it is: its values show, changes last for the run only (one warning says so).
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>

namespace kiln {

class PrefsStore {
 public:
  // A store that lives in memory only; Save() counts but writes nothing.
  PrefsStore();
  // Opens (or creates) the store file and loads it.
  explicit PrefsStore(std::filesystem::path file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes what changed since the last successful save. On failure logs an error and
  // keeps the changes for the next save.
  void Save();

  // Calls of Save(), for tests that check a writer flushed.
  size_t SaveCount() const;
  // SQLite transactions this store has committed to its file.
  size_t CommitCount() const;
  // The file, empty for a memory-only store (also after a file could not be opened).
  const std::filesystem::path& File() const { return file_; }
  // Whether the file could only be read: saves then write nothing.
  bool ReadOnly() const { return readOnly_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Database;

  void Open();
  void Set(const std::string& key, Value value);
  template <class T>
  T Get(const std::string& key, T defaultValue) const;

  mutable std::mutex mutex_;
  std::filesystem::path file_;
  std::unique_ptr<Database> db_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;  // set or deleted since the last save
  bool cleared_ = false;           // DeleteAll since the last save
  bool readOnly_ = false;
  size_t saves_ = 0;
};

// The engine's static front to the bound store.
class PlayerPrefs {
 public:
  // Does not take ownership; the store must outlive its binding. nullptr binds the
  // built-in memory-only store again.
  static void Bind(PrefsStore* store);
  static PrefsStore& Store();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace kiln
