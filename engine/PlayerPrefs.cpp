/*
 * Keeps typed preferences in memory and persists them in a SQLite file. Opening checks the file
 * and loads the whole table into a map; getters and setters then touch that map alone, and Save
 * writes the changed keys in one transaction. A damaged file is renamed and a new one started, a
 * file that cannot be written is read if possible, and otherwise the store lives in memory. The
 * static PlayerPrefs calls forward to the store given to Bind, or to an in-memory fallback.
 */
#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <atomic>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace kiln {
namespace {

constexpr const char* Tag = "[PlayerPrefs] ";

// Owns one prepared statement. Finalizing null does nothing, so a Statement whose prepare failed
// or never ran needs no special case; copying is disabled because two owners would finalize the
// same pointer twice.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Damaged makes the store move the file away and start a new one; Failed leaves the file where it
// is.
enum class OpenResult { Ok, Damaged, Failed };

struct OpenError {
  OpenResult result;
  std::string reason;
};

bool IsDamage(int code) {
  // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
  // 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Appends to the full name instead of replacing the extension, as SQLite names its journals:
// "a.db" with "-wal" gives "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// Renames a damaged file (and its journal files) to the first free
// "<file>.damaged-<n>"; returns the new name, empty when it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = WithSuffix(file, ".damaged-" + std::to_string(n));
    if (!std::filesystem::exists(aside, ec)) break;
  }
  // The main file goes first: if it cannot be moved, its journals stay beside it and still match.
  std::filesystem::rename(file, aside, ec);
  if (ec) return {};
  // A journal left behind would sit beside the new database of the same name. Under the new name
  // it still belongs to the file that was set aside.
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    auto from = WithSuffix(file, journal);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(aside, journal), ec);
  }
  return aside;
}

}  // namespace

struct PrefsStore::Database {
  sqlite3* db = nullptr;
  Statement upsert;
  Statement remove;
  Statement clear;
  // Raised by the commit hook that Open installs, so commits made while opening are not counted.
  size_t commits = 0;

  // close_v2 lets the statements, finalized after this body, release the handle.
  ~Database() { sqlite3_close_v2(db); }

  // SQLite hands out a handle even when most opens fail, so its message can be read; a null handle
  // means it could not allocate one.
  std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  // Takes the message at once, since a later call on the same handle may replace it.
  OpenError Fail(int code) const {
    return {IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed, Message()};
  }

  int Exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  int Prepare(const char* sql, Statement& out) const {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out.stmt, nullptr);
  }

  OpenError Open(const std::filesystem::path& file, std::map<std::string, Value>& values);
  // Reads a file that cannot be written (a read-only folder or file): the values load,
  // nothing is prepared for writing.
  OpenError OpenReadOnly(const std::filesystem::path& file, std::map<std::string, Value>& values);
  OpenError QuickCheck();
  OpenError CheckSchema();
  OpenError Load(std::map<std::string, Value>& values);
};

OpenError PrefsStore::Database::Open(const std::filesystem::path& file, std::map<std::string, Value>& values) {
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Fail(rc);
  sqlite3_extended_result_codes(db, 1);
  // A lock held by another connection is retried for up to 2000 ms before the call reports busy.
  sqlite3_busy_timeout(db, 2000);
  // The order matters: the integrity check comes before the table is inspected, and Load selects
  // columns that CheckSchema has confirmed or created.
  if (auto check = QuickCheck(); check.result != OpenResult::Ok) return check;
  if (auto schema = CheckSchema(); schema.result != OpenResult::Ok) return schema;
  if (auto load = Load(values); load.result != OpenResult::Ok) return load;
  // Only a file found sound is switched to the write-ahead log, so a damaged one is
  // set aside as it was. The log keeps the last committed state intact whatever
  // happens during a write, and a commit costs one sync; FULL makes that sync happen
  // at every commit, so a saved value survives even a power cut.
  if ((rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return Fail(rc);
  if ((rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return Fail(rc);
  // An existing key keeps its row and gets a new kind along with the value, so a key may change
  // from int to string.
  if ((rc = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                    upsert)) != SQLITE_OK ||
      (rc = Prepare("DELETE FROM prefs WHERE key = ?1", remove)) != SQLITE_OK ||
      (rc = Prepare("DELETE FROM prefs", clear)) != SQLITE_OK)
    return Fail(rc);
  // Returning 0 lets the commit go ahead; any other value would turn it into a rollback. The hook
  // keeps a pointer to commits, so this Database must stay at its address while the connection is
  // open.
  sqlite3_commit_hook(
      db,
      [](void* count) {
        ++*static_cast<size_t*>(count);
        return 0;
      },
      &commits);
  return {OpenResult::Ok, {}};
}

OpenError PrefsStore::Database::QuickCheck() {
  Statement check;
  int rc = Prepare("PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return Fail(rc);
  rc = sqlite3_step(check.stmt);
  if (rc != SQLITE_ROW) return Fail(rc);
  // A sound file yields the single row "ok"; otherwise the rows describe problems, and the first
  // one becomes the reason. The text belongs to the statement, so it is copied.
  std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
  if (verdict != "ok") return {OpenResult::Damaged, "integrity check: " + verdict};
  return {OpenResult::Ok, {}};
}

OpenError PrefsStore::Database::OpenReadOnly(const std::filesystem::path& file, std::map<std::string, Value>& values) {
  // A file in write-ahead-log mode needs its shared-memory file beside it, which a
  // read-only folder cannot take: then it is read as immutable, as the last commit
  // left it.
  std::string uri = "file:";
  // Escapes the characters that have a meaning in a URI, or SQLite would cut the path short at '?'
  // or '#'. "a#b" becomes "a%23b".
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789abcdef";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  OpenError last{OpenResult::Failed, "not opened"};
  for (const std::string& name : {uri, uri + "?immutable=1"}) {
    // Releases the handle of the previous try, which exists even if that open failed. On the first
    // pass db is null and the call does nothing.
    sqlite3_close_v2(db);
    db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
      last = Fail(rc);
      continue;
    }
    sqlite3_extended_result_codes(db, 1);
    // A Load that stopped halfway leaves rows behind, so the next try starts from an empty map.
    values.clear();
    if ((last = QuickCheck()).result != OpenResult::Ok) continue;
    // For an empty database this tries to create the table, which a read-only handle refuses, so
    // such a file does not count as opened.
    if ((last = CheckSchema()).result != OpenResult::Ok) continue;
    if ((last = Load(values)).result == OpenResult::Ok) return last;
  }
  values.clear();
  return last;
}

OpenError PrefsStore::Database::CheckSchema() {
  Statement columns;
  int rc = Prepare("SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid", columns);
  if (rc != SQLITE_OK) return Fail(rc);
  struct Column {
    std::string name, type;
    int notNull, pk;
  };
  std::vector<Column> found;
  while ((rc = sqlite3_step(columns.stmt)) == SQLITE_ROW) {
    auto text = [&](int i) {
      auto* t = sqlite3_column_text(columns.stmt, i);
      return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    found.push_back({text(0), text(1), sqlite3_column_int(columns.stmt, 2), sqlite3_column_int(columns.stmt, 3)});
  }
  if (rc != SQLITE_DONE) return Fail(rc);
  // No columns means no prefs table. In a database without any schema entries it is created here;
  // one that holds other things is not ours to fill and is reported as damaged.
  if (found.empty()) {
    Statement tables;
    if ((rc = Prepare("SELECT count(*) FROM sqlite_schema", tables)) != SQLITE_OK) return Fail(rc);
    if ((rc = sqlite3_step(tables.stmt)) != SQLITE_ROW) return Fail(rc);
    if (sqlite3_column_int(tables.stmt, 0) != 0) return {OpenResult::Damaged, "the prefs table is missing"};
    rc = Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)");
    return rc == SQLITE_OK ? OpenError{OpenResult::Ok, {}} : Fail(rc);
  }
  // The type of value is not compared: the column is declared without one, so SQLite keeps
  // integers, reals and text as they were bound.
  bool ok = found.size() == 3 && found[0].name == "key" && found[0].type == "TEXT" && found[0].pk == 1 &&
            found[1].name == "kind" && found[1].type == "TEXT" && found[1].notNull == 1 &&
            found[2].name == "value" && found[2].notNull == 1;
  return ok ? OpenError{OpenResult::Ok, {}} : OpenError{OpenResult::Damaged, "the prefs table has another schema"};
}

OpenError PrefsStore::Database::Load(std::map<std::string, Value>& values) {
  Statement rows;
  int rc = Prepare("SELECT key, kind, value FROM prefs", rows);
  if (rc != SQLITE_OK) return Fail(rc);
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    sqlite3_stmt* s = rows.stmt;
    // A TEXT PRIMARY KEY in SQLite may hold NULL, and columns accept other storage types, so the
    // schema check alone does not guarantee text here.
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_TEXT)
      return {OpenResult::Damaged, "a row has no text key or kind"};
    // Built with the byte count, so a key containing a zero byte is read whole.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    std::string kind(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    int type = sqlite3_column_type(s, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
      // Read as 64 bits first, so a stored 3000000000 is reported as out of range instead of being
      // cut down to an int.
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return {OpenResult::Damaged, "the int of key \"" + key + "\" is out of range"};
      values[key] = static_cast<int>(v);
    } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      // A whole number stored as an integer is accepted for a float: 3 loads as 3.0f.
      values[key] = static_cast<float>(sqlite3_column_double(s, 2));
    } else if (kind == "string" && type == SQLITE_TEXT) {
      values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                                static_cast<size_t>(sqlite3_column_bytes(s, 2)));
    } else {
      return {OpenResult::Damaged, "the value of key \"" + key + "\" does not match its kind"};
    }
  }
  // SQLITE_DONE means the rows ran out; any other code means reading broke off and the values are
  // incomplete.
  return rc == SQLITE_DONE ? OpenError{OpenResult::Ok, {}} : Fail(rc);
}

// Without a file no database is opened, and Save has nothing to write to.
PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) { Open(); }

// Does not save: changes made since the last successful Save are dropped.
PrefsStore::~PrefsStore() = default;

void PrefsStore::Open() {
  std::error_code ec;
  // SQLite creates the file but not its folders. An error here is not reported separately, since
  // the open that follows fails and gives its own reason.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // Starts from a new connection and an empty map. On failure the connection is dropped at once,
  // so the file is closed before SetAside renames it.
  auto attempt = [this] {
    db_ = std::make_unique<Database>();
    values_.clear();
    OpenError error = db_->Open(file_, values_);
    if (error.result != OpenResult::Ok) {
      db_.reset();
      values_.clear();
    }
    return error;
  };
  OpenError error = attempt();
  // Damage gets one retry with a new file. If the old one cannot be moved, the result becomes
  // Failed, so it is not overwritten.
  if (error.result == OpenResult::Damaged) {
    auto aside = SetAside(file_);
    if (aside.empty()) {
      error = {OpenResult::Failed, error.reason + "; it could not be set aside"};
    } else {
      Log::Error(std::string(Tag) + "The preferences file \"" + file_.string() + "\" is damaged (" + error.reason +
                 "); it was set aside as \"" + aside.string() + "\" and the game starts with defaults");
      error = attempt();
    }
  }
  if (error.result == OpenResult::Failed && std::filesystem::is_regular_file(file_, ec)) {
    // A folder (or file) the game may read but not write: the stored progress still
    // shows; what changes lives for this run only.
    auto reader = std::make_unique<Database>();
    // The reader closes when it goes out of scope; its values stay in values_, and db_ remains
    // null.
    if (reader->OpenReadOnly(file_, values_).result == OpenResult::Ok) {
      readOnly_ = true;
      Log::Warning(std::string(Tag) + "The preferences file \"" + file_.string() + "\" cannot be written (" +
                   error.reason + "); the stored values are read, but changes made in this run will not be kept");
      return;
    }
  }
  if (error.result != OpenResult::Ok) {
    Log::Error(std::string(Tag) + "Could not open the preferences file \"" + file_.string() + "\" (" + error.reason +
               "); preferences are kept in memory only");
    file_.clear();
  }
}

// A key stored under another type yields the default, without conversion: after SetInt("a", 1),
// GetFloat("a", 0.5f) returns 0.5. The value is copied while the lock is held.
template <class T>
T PrefsStore::Get(const std::string& key, T defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float PrefsStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

// Changes memory and marks the key; the file is untouched until Save. Several sets of one key
// before a Save lead to a single row write with the last value.
void PrefsStore::Set(const std::string& key, Value value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(key, std::move(value));
  changed_.insert(key);
}

void PrefsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PrefsStore::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.count(key) != 0;
}

void PrefsStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  // Deleting an absent key marks nothing, so it does not cause a commit by itself.
  if (values_.erase(key) != 0) changed_.insert(key);
}

// Earlier marks are dropped because the whole table will be emptied. Keys set afterwards are
// marked again: DeleteAll followed by SetInt("a", 1) saves as one clear and one insert.
void PrefsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  changed_.clear();
  cleared_ = true;
}

void PrefsStore::Save() {
  std::lock_guard lock(mutex_);
  // Counts calls, including those that find nothing to write.
  ++saves_;
  // With no database to write to, the marks are discarded so they do not pile up; the values stay
  // readable.
  if (!db_ || readOnly_) {
    changed_.clear();
    cleared_ = false;
    return;
  }
  if (changed_.empty() && !cleared_) return;

  Database& d = *db_;
  // Reset makes the statement ready for the next key, and clearing the bindings drops pointers
  // into strings the store may later change. The step's result is taken first because it decides
  // success.
  auto run = [&](sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
  };
  auto write = [&] {
    // IMMEDIATE takes the write lock up front, so waiting for another writer happens here and not
    // halfway through the changes.
    if (d.Exec("BEGIN IMMEDIATE") != SQLITE_OK) return false;
    // Must come before the loop, or it would delete the rows just written.
    if (cleared_ && !run(d.clear.stmt)) return false;
    for (const auto& key : changed_) {
      auto it = values_.find(key);
      // A marked key that is missing from the map was deleted, so its row goes too.
      if (it == values_.end()) {
        sqlite3_bind_text(d.remove.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!run(d.remove.stmt)) return false;
        continue;
      }
      sqlite3_stmt* s = d.upsert.stmt;
      // SQLITE_STATIC makes SQLite use the string without copying it. That holds because the mutex
      // keeps the key and value unchanged until run has cleared the bindings.
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      // The kind names must match those Load tests for, or the next start would treat the file as
      // damaged.
      if (auto* i = std::get_if<int>(&it->second)) {
        sqlite3_bind_text(s, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, *i);
      } else if (auto* f = std::get_if<float>(&it->second)) {
        sqlite3_bind_text(s, 2, "float", 5, SQLITE_STATIC);
        // Float to double is exact, so Load's cast back returns the same float.
        sqlite3_bind_double(s, 3, *f);
      } else {
        const auto& text = std::get<std::string>(it->second);
        sqlite3_bind_text(s, 2, "string", 6, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
      if (!run(s)) return false;
    }
    return d.Exec("COMMIT") == SQLITE_OK;
  };
  if (!write()) {
    // Read before the rollback, which would replace the error text.
    std::string message = d.Message();
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
    // back by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(d.db)) d.Exec("ROLLBACK");
    Log::Error(std::string(Tag) + "Could not save the preferences (" + message + "); the changes are kept for the next save");
    return;
  }
  // The marks go only after the commit succeeded; a failed save returns above and leaves them for
  // another try.
  changed_.clear();
  cleared_ = false;
}

size_t PrefsStore::SaveCount() const {
  std::lock_guard lock(mutex_);
  return saves_;
}

// Can be lower than SaveCount, since a Save without changes does not commit.
size_t PrefsStore::CommitCount() const {
  std::lock_guard lock(mutex_);
  return db_ ? db_->commits : 0;
}

namespace {

std::atomic<PrefsStore*>& BoundStore() {
  static std::atomic<PrefsStore*> bound{nullptr};
  return bound;
}

// Fallback used while no store is bound. The warning appears once per process, however many calls
// land here.
PrefsStore& MemoryStore() {
  static PrefsStore store;
  static std::once_flag warned;
  std::call_once(warned, [] {
    Log::Warning(std::string(Tag) + "No preferences store is bound; values are kept in memory only and never saved");
  });
  return store;
}

}  // namespace

// Keeps the bare pointer without taking ownership, so the store must outlive its use or be unbound
// with null. Values are not carried from one store to another. The release pairs with the acquire
// in Store(), so a thread that sees the pointer also sees the finished store.
void PlayerPrefs::Bind(PrefsStore* store) { BoundStore().store(store, std::memory_order_release); }

// Looked up on each call, so a new Bind takes effect from the next access.
PrefsStore& PlayerPrefs::Store() {
  PrefsStore* store = BoundStore().load(std::memory_order_acquire);
  return store ? *store : MemoryStore();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace kiln
