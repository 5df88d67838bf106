/*
 * Exercises a key-value store kept in an SQLite file and the static facade in front of it. Tests
 * usually write through one store, let it go, then look at the result through a second store or
 * through plain SQLite calls, so what reached the disk is checked apart from the store's own
 * reading code. Two parameterized suites repeat one scenario over kinds of damaged files and over
 * file modes. A log capture lives as long as the fixture, so tests can also require that a path
 * stayed silent.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/ScratchDirectory.h"

namespace {

using kiln::LogCapture;
using kiln::PrefsStore;

class PrefsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir_ / "prefs.sqlite3"; }
  std::unique_ptr<PrefsStore> Open() const { return std::make_unique<PrefsStore>(File()); }

  // Runs SQL on the file through a separate connection, as a damaged or foreign
  // writer would have left it.
  void Sql(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the result is asserted only after
    // the close, because ASSERT_EQ returns at once and would otherwise leave the connection open.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }

  // "kind|typeof(value)|value" of a stored row, read straight from the file.
  std::string Row(const std::string& key) const {
    sqlite3* db = nullptr;
    // Read-only opening neither creates a missing file nor alters the one under test.
    sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT kind || '|' || typeof(value) || '|' || value FROM prefs WHERE key = ?1", -1,
                       &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // The column text belongs to the statement, so it is copied into a string before finalize.
    // Whatever does not step to a row, including a query that could not be prepared, reads as
    // "(none)".
    std::string row = sqlite3_step(stmt) == SQLITE_ROW
                          ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                          : "(none)";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return row;
  }

  static std::string Contents(const std::filesystem::path& file) {
    // A read without a value becomes "", so two equal results do not prove that a file exists; the
    // damage test asserts existence separately.
    return kiln::ReadFile(file).value_or("");
  }

  kiln::testing::ScratchDirectory dir_;
  // Built before the test body runs, so it also sees what the first Open logs. Counts add up over
  // the whole test unless Clear is called.
  LogCapture log_;
};

TEST_F(PrefsStoreTest, SavedValuesSurviveAReopenWithTheirKinds) {
  // Pasted into a statement, this text would close the literal and drop the table. Getting it back
  // as both key and value shows that it is handled as data.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  {
    auto store = Open();
    store->SetInt("coins", -42);
    store->SetFloat("volume", 0.1f);
    store->SetString("name", "Ёжик 🦔");
    store->SetString("empty", "");
    store->SetString(hostile, hostile);
    store->Save();
  }
  EXPECT_EQ(Row("coins"), "int|integer|-42");
  EXPECT_EQ(Row("name"), "string|text|Ёжик 🦔");
  // Only the 11 characters of "float|real|" are compared. SQLite keeps reals as doubles, and 0.1f
  // widened to a double does not print as 0.1; the exact value is checked through GetFloat below.
  EXPECT_EQ(Row("volume").substr(0, 11), "float|real|");
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), -42);
  EXPECT_EQ(store->GetFloat("volume"), 0.1f);
  EXPECT_EQ(store->GetString("name"), "Ёжик 🦔");
  // A stored empty string is a value, not an absence: the key exists and the passed default must
  // not replace it.
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_EQ(store->GetString(hostile), hostile);
  EXPECT_EQ(log_.Count(kiln::LogLevel::Error), 0u);
}

TEST_F(PrefsStoreTest, WhatWasNotSavedIsLostAndNothingElse) {
  {
    auto store = Open();
    store->SetInt("saved", 1);
    store->Save();
    // Both changes come after the last Save, and destroying the store must not write them. A
    // destructor that saved would make the reopened value 2 instead of 1.
    store->SetInt("saved", 2);
    store->SetInt("unsaved", 3);
  }  // gone without a save, as after a crash
  auto store = Open();
  EXPECT_EQ(store->GetInt("saved"), 1);
  EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(PrefsStoreTest, SaveWritesEveryChangeInOneTransaction) {
  auto store = Open();
  for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
  // Set and deleted before any save, so this key must leave no row behind.
  store->DeleteKey("key7");
  // The count is compared as a difference, so commits made before this point do not matter. The
  // 100 sets and the delete must then add exactly one.
  size_t before = store->CommitCount();
  store->Save();
  EXPECT_EQ(store->CommitCount() - before, 1u);
  EXPECT_EQ(store->SaveCount(), 1u);

  // Nothing changed: nothing written, but the call still counts.
  store->Save();
  EXPECT_EQ(store->CommitCount() - before, 1u);
  EXPECT_EQ(store->SaveCount(), 2u);
  EXPECT_EQ(Row("key99"), "int|integer|99");
  EXPECT_EQ(Row("key7"), "(none)");
}

TEST_F(PrefsStoreTest, DeletesReachTheFile) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->Save();
    // This key is already in the file, so the second Save has to remove a row and not just forget
    // a pending set.
    store->DeleteKey("a");
    store->Save();
  }
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteAll();
    // The clear and this set are written by the same Save. Applied in the wrong order, the clear
    // would wipe "after" as well.
    store->SetString("after", "kept");
    EXPECT_FALSE(store->HasKey("b"));
    store->Save();
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetString("after"), "kept");
}

TEST_F(PrefsStoreTest, AGetOfAnotherKindGivesTheDefault) {
  PrefsStore store;  // memory only: kinds behave the same
  store.SetInt("i", 5);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "7");
  // Kinds are not converted into each other: 5 is not widened to 5.0f, 2.5f is not cut to 2 and
  // the text "7" is not parsed. The defaults differ from each converted value, so a conversion
  // would show.
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt("missing", 9), 9);
  store.SetString("i", "now text");  // a set replaces the kind
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i"), "now text");
}


// Each kind of damage leaves a file the store cannot trust.
class PrefsStoreDamage : public PrefsStoreTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Leaves one damaged file at the path a store will open. A kind that matches no branch writes
  // nothing, so a new parameter needs a branch here too.
  void MakeDamage(const std::string& kind) {
    if (kind == "garbage") {
      std::ofstream(File(), std::ios::binary) << std::string(4096, '\x5a') << "not a database";
    } else if (kind == "foreign-schema") {
      // The table has the right name but other columns, so finding a prefs table is not enough to
      // accept the file.
      Sql("CREATE TABLE prefs(name TEXT, data BLOB)");
    } else if (kind == "other-tables") {
      // A valid database that has tables but no prefs table counts as damaged, unlike the
      // zero-byte file, which is taken as new.
      Sql("CREATE TABLE scores(id INTEGER)");
    } else if (kind == "unreadable-row") {
      // The value column has no declared type, so SQLite keeps 'twelve' as text under kind int.
      // The row 'good' is readable by itself, which lets the test show that one bad row rejects
      // the whole file.
      Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
          "INSERT INTO prefs VALUES('good', 'int', 1), ('bad', 'int', 'twelve')");
    } else if (kind == "unknown-kind") {
      Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
          "INSERT INTO prefs VALUES('x', 'blob', 1)");
    }
  }
};

TEST_P(PrefsStoreDamage, FileIsSetAsideAndTheGameStartsWithDefaults) {
  MakeDamage(GetParam());
  // Taken before the store opens, because opening is what moves the file away.
  const std::string before = Contents(File());
  {
    auto store = Open();
    EXPECT_TRUE(log_.ContainsError("damaged")) << GetParam();
    EXPECT_FALSE(store->HasKey("good"));
    EXPECT_EQ(store->GetInt("good", 5), 5);
    EXPECT_EQ(store->File(), File());
    // The store stays usable after the damage: this value goes to a new file at the original path.
    store->SetInt("fresh", 1);
    store->Save();
  }
  auto aside = dir_ / "prefs.sqlite3.damaged-1";
  ASSERT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(Contents(aside), before);  // set aside untouched
  // Drops the report of the first opening, so the count below covers only the reopening.
  log_.Clear();
  auto store = Open();
  EXPECT_EQ(store->GetInt("fresh"), 1);
  EXPECT_EQ(log_.Count(kiln::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsStoreDamage,
                         ::testing::Values("garbage", "foreign-schema", "other-tables", "unreadable-row",
                                           "unknown-kind"));

TEST_F(PrefsStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  for (int round = 1; round <= 2; ++round) {
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "garbage " << round << std::string(2048, '!');
    // The returned store is destroyed at the end of this statement, so it is gone before the next
    // round writes the same path. The second opening finds damaged-1 taken and has to use the next
    // number.
    Open();
  }
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.sqlite3.damaged-1"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.sqlite3.damaged-2"));
}

TEST_F(PrefsStoreTest, AnEmptyFileIsANewStore) {
  // Leaves a file of zero bytes, which SQLite treats as an empty database.
  std::ofstream(File()).close();
  auto store = Open();
  store->SetInt("a", 1);
  store->Save();
  // The first store is still open here, so the value is read through a second one and must already
  // be committed.
  EXPECT_EQ(Open()->GetInt("a"), 1);
  EXPECT_EQ(log_.Count(kiln::LogLevel::Error), 0u);
}

TEST(PlayerPrefs, FacadeActsOnTheBoundStoreAndFallsBackToMemory) {
  PrefsStore bound;
  kiln::PlayerPrefs::Bind(&bound);
  kiln::PlayerPrefs::SetInt("level", 12);
  kiln::PlayerPrefs::Save();
  EXPECT_EQ(bound.GetInt("level"), 12);
  EXPECT_EQ(bound.SaveCount(), 1u);
  kiln::PlayerPrefs::DeleteAll();
  EXPECT_FALSE(bound.HasKey("level"));

  // Unbinds before the local store goes out of scope, as the facade was given a pointer to it.
  // Calls from here on land in the fallback store.
  kiln::PlayerPrefs::Bind(nullptr);
  {
    LogCapture log;
    kiln::PlayerPrefs::SetString("memory", "only");
    kiln::PlayerPrefs::SetString("memory2", "only");
    EXPECT_LE(log.Count(kiln::LogLevel::Warning), 1u);  // warned once per run at most
  }
  EXPECT_EQ(kiln::PlayerPrefs::GetString("memory"), "only");
  EXPECT_FALSE(bound.HasKey("memory"));
  EXPECT_TRUE(kiln::PlayerPrefs::Store().File().empty());
  // The fallback store belongs to no fixture, so its values are cleared to keep them from later
  // tests in the same process.
  kiln::PlayerPrefs::DeleteAll();
}

}  // namespace

namespace {

// Columns: the file's mode in a folder the game may read but not write (0666: the
// file itself is writable, the folder still takes no journal beside it).
class PrefsStoreReadOnly : public PrefsStoreTest, public ::testing::WithParamInterface<int> {};

// The child reports through its exit code, 10 to 15 naming the step that failed, because failed
// expectations there would not reach the parent. It changes the group before the user, since a
// process that has given up root may no longer change its group.
TEST_P(PrefsStoreReadOnly, AReadOnlyDataFolderShowsTheStoredValuesAndKeepsTheFileAsItIs) {
  {
    auto store = Open();
    store->SetInt("level", 1);
    store->SetString("name", "Ada");
    store->Save();
  }
  namespace fs = std::filesystem;
  const auto folder = File().parent_path();
  fs::permissions(File(), static_cast<fs::perms>(GetParam()));
  fs::permissions(folder, static_cast<fs::perms>(0555));
  const std::string before = Contents(File());

  // In a child process: as root the permissions would not hold, so it becomes nobody.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(10);
        LogCapture log;
        PrefsStore store(File());
        if (store.GetInt("level") != 1 || store.GetString("name") != "Ada") std::_Exit(11);
        if (!store.ReadOnly() || store.File().empty()) std::_Exit(12);
        store.SetInt("level", 2);
        store.Save();
        store.Save();
        if (store.GetInt("level") != 2) std::_Exit(13);  // the run goes on with its changes
        if (log.Count(kiln::LogLevel::Error) != 0) std::_Exit(14);
        if (log.Count(kiln::LogLevel::Warning) != 1 ||
            !log.ContainsWarning("changes made in this run will not be kept"))
          std::_Exit(15);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");

  // Gives the owner write access to the folder again, without which an ordinary user could not
  // remove the files in it.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(Contents(File()), before);
  // These are the suffixes of the files SQLite puts beside a database: write-ahead log, shared
  // memory and rollback journal.
  for (const char* journal : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(fs::exists(File().string() + journal)) << journal;
  EXPECT_EQ(Row("level"), "int|integer|1");
}

// When the child has become nobody, only 0666 lets it write the file. In a run without root it
// still owns the file, so 0644 is writable for it too.
INSTANTIATE_TEST_SUITE_P(FileModes, PrefsStoreReadOnly, ::testing::Values(0444, 0644, 0666));

}  // namespace
