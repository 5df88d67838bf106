// Level packs per language: the built-in packs of all seven languages, word lists,
// the https-only address check, and archive downloads from the local HTTPS server:
// installed, fallen back, retried, unpacked only by bare name, URLs flushed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unordered_set>

#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/web/WebRequest.h"
#include "LevelPackFixture.h"
#include "support/HostileJson.h"

namespace {

using namespace level_tests;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::SavedLevelInfo;

using Packs = LevelsFixture<testing_support::EngineTest>;

// ---- Built-in packs --------------------------------------------------------------

class BuiltInPack : public LevelsFixture<testing_support::EngineTest>,
                    public ::testing::WithParamInterface<const char*> {};

// Walks through the whole pack of one language. A level needs 3 to 7 letters on its wheel, and its
// words must be in the word list, or the player could not enter them. The type None keeps the
// thousand or more levels from each writing a saved record.
TEST_P(BuiltInPack, EveryLevelBuildsWholeWithWordsTheListAccepts) {
  const std::string code = GetParam();
  SetLanguage(code);
  LevelsCache::CacheData();
  // Guards the premise: with a downloaded pack active, the checks below would say nothing about
  // the built-in one.
  ASSERT_TRUE(LevelsCache::AreLevelsTakenFromResources());
  ASSERT_GE(LevelsCache::CachedLevels().Count(), 1000u);
  ASSERT_FALSE(LevelsCache::Dictionary().Empty());
  for (size_t i = 0; i < LevelsCache::CachedLevels().Count(); ++i) {
    LevelInfo level(static_cast<int>(i), LevelType::None);
    ASSERT_TRUE(level.IsComplete()) << code << " level " << i;
    ASSERT_GE(level.Characters.size(), 3u);
    ASSERT_LE(level.Characters.size(), 7u);
    for (const auto& w : level.Words) ASSERT_TRUE(LevelsCache::IsWordInDictionary(w.Word())) << code << " " << w.Word();
  }
  // Catches problems that were logged and then covered by a fallback, which the checks on the
  // finished level would not show.
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
}

// Each language runs as its own test with a new fixture, so a failure in one does not hide the
// others.
INSTANTIATE_TEST_SUITE_P(Languages, BuiltInPack, ::testing::Values("en", "ru", "de", "fr", "es", "pt", "it"));

// ---- Word lists ------------------------------------------------------------------

struct WordListCase {
  const char* what;
  const char* text;
  // The complete expected set: the test compares its size as well as its members.
  std::unordered_set<std::string> words;
};

// Columns: description, list text, the set it gives.
const WordListCase kWordLists[] = {
    {"clean", "tea\neat\nate", {"tea", "eat", "ate"}},
    {"Windows line ends and blank lines", "tea\r\n\r\n  eat \r\n\n\tate\r\n", {"tea", "eat", "ate"}},
    {"capitals", "Tea\nEAT", {"tea", "eat"}},
    {"Cyrillic capitals and a no-break space", "\xC2\xA0" "ЁЖИК\nДом", {"ёжик", "дом"}},
    {"German sharp s", "STRAßE", {"straße"}},
};

class WordList : public LevelsFixture<testing_support::EngineTest>,
                 public ::testing::WithParamInterface<WordListCase> {};

// Lines are trimmed and lower-cased, and blank ones dropped. Both steps have to work beyond ASCII:
// the no-break space goes, "ЁЖИК" becomes "ёжик", and "ß" stays a single letter instead of turning
// into "ss".
TEST_P(WordList, GivesTheTrimmedLowerCaseWords) {
  Corvane::Models::Data::WordSet set;
  // Shows that filling a set replaces its contents, despite the word Add in the method's name;
  // words of an earlier language or pack must not survive.
  set.Insert("stale");
  Config("en").AddWordsToDictionary(set, GetParam().text);
  // Equal sizes together with the membership checks below make the two sets equal, so an extra
  // entry such as an empty string would be noticed.
  EXPECT_EQ(set.Size(), GetParam().words.size()) << GetParam().what;
  for (const auto& word : GetParam().words) EXPECT_TRUE(set.Contains(word)) << GetParam().what << ": " << word;
  EXPECT_FALSE(set.Contains("stale"));
  EXPECT_EQ(EventsWith("dictionary_is_empty"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, WordList, ::testing::ValuesIn(kWordLists));

// The file exists but has only blank lines. The result is an empty set and a report, not a silent
// return to the built-in words.
TEST_F(Packs, AnEmptyDownloadedListGivesAnEmptySetAndOneReport) {
  InstallDownloadedPack("en", PackText({CrossLevel("a", "tea", "tan")}), "\r\n  \n");
  Corvane::Models::Data::WordSet set;
  Config("en").ReloadDictionary(set);
  EXPECT_TRUE(set.Empty());
  EXPECT_EQ(EventsWith("dictionary_is_empty"), 1u);
}

// The configured address decides which files are read, not their presence on disk. Switching to
// "Resources" leaves the downloaded files and remembered addresses in place, which is why
// switching back needs no new download.
TEST_F(Packs, ResourcesUsesTheBuiltInFilesEvenWithDownloadedOnes) {
  InstallDownloadedPack("en", PackText({CrossLevel("a", "tea", "tan")}), "tea\n");
  Configure("en", "Resources");
  // Output of GetLevels: true when the levels came from the built-in pack.
  bool taken = false;
  EXPECT_GE(Config("en").GetLevels(taken, false).Count(), 1000u);
  EXPECT_TRUE(taken);
  EXPECT_FALSE(Config("en").DataIsLoading());
  // Back to the same archive: its files serve again without a download.
  Configure("en", "https://packs.test/pack.zip");
  EXPECT_EQ(Config("en").GetLevels(taken, false).Count(), 1u);
  EXPECT_FALSE(taken);
  EXPECT_FALSE(Config("en").DataIsLoading());
}

// The text breaks off inside its first level. The file is parsed anew and reported at each call,
// so two reads give two events, and the built-in pack serves both times.
TEST_F(Packs, ADamagedDownloadedLevelsFileFallsBackAndIsReportedAtEveryRead) {
  InstallDownloadedPack("en", R"({"levels": [{"id": "a",)", "tea\n");
  bool taken = false;
  EXPECT_GE(Config("en").GetLevels(taken, false).Count(), 1000u);
  EXPECT_TRUE(taken);
  Config("en").GetLevels(taken, false);
  EXPECT_EQ(EventsWith(" levels_array_parse_error"), 2u);
}

struct LevelsFileCase {
  // The whole text of a levels file, passed to the parser without touching the disk.
  const char* text;
  bool readable;
  // Compared only for readable texts. It counts the direct elements of "levels", whatever their
  // kind and whatever is nested in them.
  size_t count;
};

// Columns: levels file text, whether it reads, levels it gives.
const LevelsFileCase kLevelsFiles[] = {
    {R"({"levels": []})", true, 0},
    {R"(  {"version": 2, "levels": [{}, {"a": [1, 2.5e3, -0, true, null, "\u00e9\n"]}]} )", true, 2},
    {R"({"levels": [{}]} x)", false, 0},
    {R"({"levels": {}})", false, 0},
    {R"({"other": []})", false, 0},
    {R"([{"levels": []}])", false, 0},
    {R"({"levels": [01]})", false, 0},
    {R"({"levels": ["\x"]})", false, 0},
    {R"({"levels": [{"a" 1}]})", false, 0},
    // Texts longer than eight bytes, their quotes, escapes and faults past the first eight.
    {R"({"levels": ["abcdefghijk\"lmnopq\\rstuvwx\u00e9yz", {"abcdefghijklmnop": "é long text é"}]})", true, 2},
    {"{\"levels\": [\"abcdefghijklmno\x01\"]}", false, 0},
    {R"({"levels": ["abcdefghijklmnopqrstuvw)", false, 0},
    {R"({"levels": ["abcdefghijklmnop\q"]})", false, 0},
    {"", false, 0},
};

class LevelsFile : public ::testing::TestWithParam<LevelsFileCase> {};

// The parser checks the grammar of the whole text, including members it has no use for and
// anything after the closing brace. The rejected rows include a number with a leading zero, an
// unknown escape, a missing colon, a raw control character and a text without its closing quote.
// An empty "levels" array is valid and gives 0, whereas a missing one is a failure.
TEST_P(LevelsFile, ReadsOnlyGrammaticalPacks) {
  auto levels = Corvane::Models::Data::LevelsArray::Parse(GetParam().text);
  ASSERT_EQ(levels.has_value(), GetParam().readable) << GetParam().text;
  if (levels) {
    EXPECT_EQ(levels->Count(), GetParam().count);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LevelsFile, ::testing::ValuesIn(kLevelsFiles));

// A text's run is read in blocks: wherever in a block its end, an escape or a fault
// stands, the text reads the same and a fault is reported at its own byte; bytes of
// other letters (high bit set) are no control characters.
TEST(LevelsFileTexts, AFaultIsFoundAtItsOwnByteWhereverItStandsInTheText) {
  // Ends with the opening quote of the first text and is 13 bytes long, so a fault after a run of
  // k bytes stands at byte 13 + k, counted from zero.
  const std::string head = R"({"levels": [")";
  // A letter of one byte and one of two bytes, both with the high bit set.
  for (const std::string& letter : {std::string("a"), std::string("\xC3\xA9")}) {
    // Covers runs of 0 to 39 bytes, which places the end of the run at each offset of an
    // eight-byte block several times over.
    for (size_t k = 0; k < 40; ++k) {
      std::string run;
      while (run.size() < k) run += letter;
      // Cuts the run to exactly k bytes, which can split a two-byte letter. For k = 5, three
      // letters make 6 bytes and the cut leaves a lone first byte at the end.
      run.resize(k);
      // Replaces such a split first byte with a plain letter, so that the run stays valid UTF-8
      // and keeps its length.
      if (!run.empty() && static_cast<unsigned char>(run.back()) == 0xC3) run.back() = 'a';
      // The run ends once at a closing quote and once at an escape, the two valid ways out of the
      // block loop.
      auto readable = Corvane::Models::Data::LevelsArray::Parse(head + run + R"(", ")" + run + R"(\n"]})");
      ASSERT_TRUE(readable.has_value()) << k;
      EXPECT_EQ(readable->Count(), 2u);
      // Text returns the element as it stands in the file, with its quotes and with the escape not
      // decoded.
      EXPECT_EQ(readable->Text(1), "\"" + run + "\\n\"");
      std::string error;
      // The control character is a literal of its own, joined to the run at run time; written
      // together with a following "a", the hex escape would swallow that letter as a digit.
      EXPECT_FALSE(Corvane::Models::Data::LevelsArray::Parse(head + run + "\x01" + run + "\"]}", &error));
      EXPECT_EQ(error, "a control character stands in a text (at byte " + std::to_string(head.size() + k) + ")");
      // The reported byte is that of the backslash that begins the escape, not of the letter after
      // it.
      EXPECT_FALSE(Corvane::Models::Data::LevelsArray::Parse(head + run + "\\q" + run + "\"]}", &error));
      EXPECT_EQ(error, "an escape is malformed (at byte " + std::to_string(head.size() + k) + ")");
    }
  }
}

// Nesting is limited to 256 levels, so a recursive reader cannot run out of stack on a hostile
// file. The limit has to hold inside "levels" and also inside members that are merely skipped.
TEST(LevelsFileDepth, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  using namespace testing_support;
  for (const std::string& nested : {DeepArrays(), DeepObjects()}) {
    // Created anew for each shape, so that the message from the arrays cannot satisfy the check
    // for the objects.
    kiln::LogCapture log;
    std::string error;
    EXPECT_FALSE(Corvane::Models::Data::LevelsArray::Parse("{\"levels\": [" + nested + "]}", &error));
    EXPECT_FALSE(Corvane::Models::Data::LevelsArray::Parse(UnderKey("other", nested) , &error));
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
    EXPECT_TRUE(log.ContainsError("[Json] JSON text nested deeper than 256 levels"));
  }
}

// ---- Addresses -------------------------------------------------------------------

// Columns: configured address, whether the configuration is kept.
const std::pair<const char*, bool> kAddresses[] = {
    {"Resources", true},
    {"https://packs.test/en.zip", true},
    {"http://packs.test/en.zip", false},
    {"ftp://packs.test/en.zip", false},
    {"packs.test/en.zip", false},
    {"", false},
    {"https://packs.test/a b.zip", false},
};

class Address : public LevelsFixture<testing_support::EngineTest>,
                public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// An address that is refused puts the language back on "Resources". Plain http, other schemes, a
// missing scheme, an empty text and a space in the address are all refused.
TEST_P(Address, OnlyResourcesOrHttpsIsKept) {
  auto [url, kept] = GetParam();
  // Remembered as loaded, so a kept https address starts no download here.
  Config("en").LastLoadedArchiveUrl("https://packs.test/en.zip");
  Configure("en", url);
  EXPECT_EQ(Config("en").Url, kept ? url : "Resources") << url;
  // The stored configuration file has to go along with the refused address, or it would be read
  // again at the next start.
  EXPECT_EQ(Corvane::Models::Data::Settings::Base::RemoteConfigUtils::HasFile("levels_en"), kept) << url;
  EXPECT_FALSE(Config("en").DataIsLoading());
}

INSTANTIATE_TEST_SUITE_P(Table, Address, ::testing::ValuesIn(kAddresses));

// ---- Resets ----------------------------------------------------------------------

TEST_F(Packs, ResettingALanguageResetsThatLanguagesRecordsOnly) {
  auto& progress = PlayerGameProgress::Instance();
  for (const char* code : {"en", "ru"}) {
    LevelInfo::SetSavedLevelInfo(LevelType::Simple, code, SavedLevelInfo{3, "{}", "default"});
    LevelInfo::SetSavedLevelInfo(LevelType::DailyLevel, code, SavedLevelInfo{4, "{}", "default"});
    Corvane::Modules::DailyLevel::DailyLevelInfo record;
    record.LevelId = 9;
    // Stands for progress that is not tied to a level number; it has to survive the reset of the
    // daily level.
    record.ChestKeysCount = 2;
    progress.SetDailyLevelInfo(code, record);
    kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale(code), 12);
  }
  kiln::PlayerPrefs::SetString(PlayerGameProgress::CrosswordStatePropertyName("ru"), "{\"LevelId\":3}");
  kiln::PlayerPrefs::SetString(PlayerGameProgress::DailyLevelCrosswordStatePropertyName("ru"), "{\"LevelId\":4}");

  Registry().LevelsSettings.ResetCurrentSimpleLevel("ru");
  Registry().LevelsSettings.ResetCurrentDailyLevel("ru");
  Registry().LevelsSettings.ResetCurrentDailyLevel("xx");  // no such language: nothing

  // The record is overwritten and not removed: number -1 and an empty text, which match no real
  // level.
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "ru")->LevelId, -1);
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "ru")->LevelInfo, "");
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::DailyLevel, "ru")->LevelId, -1);
  EXPECT_EQ(kiln::PlayerPrefs::GetString(PlayerGameProgress::CrosswordStatePropertyName("ru")), "");
  EXPECT_EQ(kiln::PlayerPrefs::GetString(PlayerGameProgress::DailyLevelCrosswordStatePropertyName("ru")), "");
  EXPECT_EQ(progress.DailyLevelInfoWithLocale("ru").LevelId, -1);
  // Only the level number in the daily record is reset; collected keys stay with the player.
  EXPECT_EQ(progress.DailyLevelInfoWithLocale("ru").ChestKeysCount, 2);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale("ru")), -1);
  // The player's current language ("en") keeps everything.
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelId, 3);
  EXPECT_EQ(progress.DailyLevelInfoWithLocale("en").LevelId, 9);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale("en")), 12);
}

// Differs from a level begun in an older build by the record that the reset leaves behind. That
// record holds -1, so a crossword state for level 2 no longer leads to the built-in level and the
// downloaded pack serves "c".
TEST_F(Packs, AfterAResetTheNumberIsServedFromThePackWithoutTheOlderBuildPin) {
  PlayerGameProgress::Instance().CrosswordState(R"({"LevelId":2,"Locale":"en","Words":[],"AlreadyFoundWords":[]})");
  Config("en").ResetCurrentSimpleLevel();
  InstallDownloadedPack("en", PackText({CrossLevel("a", "tea", "tan"), CrossLevel("b", "ant", "art"),
                                        CrossLevel("c", "cat", "cot")}),
                        "tea\n");
  // Set again because the reset cleared the state; without it the level would not look as if it
  // were in progress.
  PlayerGameProgress::Instance().CrosswordState(R"({"LevelId":2,"Locale":"en","Words":[],"AlreadyFoundWords":[]})");
  LevelInfo level(2, LevelType::Simple);
  EXPECT_EQ(level.Id, "c");
}

// ---- Downloads -------------------------------------------------------------------

class Downloads : public LevelsFixture<testing_support::HttpsEngineTest> {
 protected:
  // Runs after the base class has set up the engine and the server.
  void SetUp() override {
    LevelsFixture::SetUp();
    // A skip inside the base SetUp only returns from that function, so the derived one has to stop
    // by itself before it uses the server.
    if (IsSkipped()) return;
    // Lets requests accept the local server's certificate; this has to happen before the first
    // download starts.
    kiln::WebRequest::SetDefaultCaFile(server->CaFile());
  }
  std::string Archive(const std::vector<ZipItem>& items) { return ZipBytes(dataDir.Path(), items); }
  // Calling it again for the same path changes the answer, which the retry test uses to turn a
  // failure into a success.
  void Serve(const std::string& path, const std::string& bytes, int status = 200) {
    server->Route(path, testing_support::TestRoute(bytes, status).ContentType("application/zip"));
  }
  fs::path LevelsFolder(const std::string& code) const { return dataDir.Path() / "Levels" / code; }
  // A missing file reads as empty, so comparing with non-empty text also proves that the file
  // exists.
  static std::string Read(const fs::path& path) { return kiln::ReadFile(path).value_or(""); }

  // Two levels against the thousand or more built in, so the count alone tells which pack is being
  // served.
  const std::string newLevels = PackText({CrossLevel("n0", "cat", "cot"), CrossLevel("n1", "dog", "dim")});
  // Has "dim" but not "hug", which the built-in list does have; the two words tell the lists
  // apart.
  const std::string newWords = "cat\ncot\ndog\ndim\n";
};

// Follows a download from the configuration to the cache. Configure starts it and returns at once,
// frames carry it forward, and at its end the files are in place, the three addresses are
// remembered, one event per file is sent and the cache is refreshed.
TEST_F(Downloads, AnArchiveIsInstalledRememberedFlushedAndCached) {
  Serve("/en.zip", Archive({{"levels.txt", newLevels}, {"words_list.txt", newWords}, {"readme.md", "hi"}}));
  std::string url = server->Url("/en.zip");
  // Fills the cache with the built-in pack first, so the checks further down prove that the
  // finished download replaced it.
  LevelsCache::CacheData();
  Configure("en", url);
  EXPECT_TRUE(Config("en").DataIsLoading());
  WaitForDownload("en");
  ASSERT_FALSE(Config("en").DataIsLoading());

  EXPECT_EQ(Read(LevelsFolder("en") / "levels.txt"), newLevels);
  EXPECT_EQ(Read(LevelsFolder("en") / "words_list.txt"), newWords);
  // Entries other than the two pack files are ignored.
  EXPECT_FALSE(fs::exists(LevelsFolder("en") / "readme.md"));
  EXPECT_FALSE(fs::exists(dataDir.Path() / "Temp" / "levelsTemp.zip"));
  EXPECT_EQ(Config("en").LastLoadedArchiveUrl(), url);
  EXPECT_EQ(Config("en").LastLoadedLevelsUrl(), url);
  EXPECT_EQ(Config("en").LastLoadedDictionaryUrl(), url);
  EXPECT_EQ(EventsWith("levels_loaded_from"), 1u);
  EXPECT_EQ(EventsWith("dictionary_loaded_from"), 1u);
  // The current language's cache serves the new pack.
  EXPECT_FALSE(LevelsCache::AreLevelsTakenFromResources());
  EXPECT_EQ(LevelsCache::CachedLevels().Count(), 2u);
  EXPECT_TRUE(LevelsCache::IsWordInDictionary("dim"));
  // The remembered URLs reached the file: another store on it reads them.
  kiln::PrefsStore reopened(dataDir.Path() / "prefs.sqlite3");
  // Read through a second store on the same database file, so a value that existed only in the
  // first store's memory would be missed. Without the flush, a crash after the download would
  // cause the archive to be fetched again.
  EXPECT_EQ(reopened.GetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedArchiveUrl("levels_en")), url);
  EXPECT_EQ(reopened.GetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedLevelsUrl("levels_en")), url);
  // The same archive in other letter case is not fetched again.
  std::string upper = url;
  // Only the path changes, and the server counts requests per path, hence the sum of both
  // spellings below.
  upper.replace(upper.find("/en.zip"), 7, "/EN.ZIP");
  Configure("en", upper);
  EXPECT_FALSE(Config("en").DataIsLoading());
  EXPECT_EQ(server->RequestCount("/en.zip") + server->RequestCount("/EN.ZIP"), 1u);
}

// Remembering the address only after success is what makes a retry possible: with it stored, the
// next Update would take the archive for loaded.
TEST_F(Downloads, AFailedRequestRemembersNothingAndTheNextRefreshRetries) {
  Serve("/en.zip", "gone", 404);
  std::string url = server->Url("/en.zip");
  Configure("en", url);
  WaitForDownload("en");
  EXPECT_FALSE(Config("en").DataIsLoading());
  EXPECT_EQ(Config("en").LastLoadedArchiveUrl(), "");
  EXPECT_FALSE(fs::exists(LevelsFolder("en") / "levels.txt"));
  bool taken = false;
  // Until a download succeeds, the built-in levels keep the language playable.
  EXPECT_GE(Config("en").GetLevels(taken, false).Count(), 1000u);
  EXPECT_TRUE(taken);

  Serve("/en.zip", Archive({{"levels.txt", newLevels}}));
  // The configuration has not changed; a plain refresh is enough to start the second attempt.
  Config("en").Update();
  WaitForDownload("en");
  EXPECT_EQ(server->RequestCount("/en.zip"), 2u);
  EXPECT_EQ(Config("en").LastLoadedLevelsUrl(), url);
  EXPECT_EQ(Config("en").GetLevels(taken, false).Count(), 2u);
}

// Covers a connection that fails before there is any HTTP status. The loading flag has to be
// cleared here too, or the language would appear to be loading forever.
TEST_F(Downloads, AnUnreachableServerIsAFailedRequest) {
  Configure("en", testing_support::TestHttpsServer::ClosedPortUrl("/en.zip"));
  WaitForDownload("en");
  EXPECT_FALSE(Config("en").DataIsLoading());
  EXPECT_EQ(Config("en").LastLoadedArchiveUrl(), "");
}

// The old pack and its remembered address stay together, so the player keeps a working pack and
// the new address is tried again later.
TEST_F(Downloads, ADamagedArchiveChangesNothingOnDisk) {
  InstallDownloadedPack("en", "{\"levels\": []}", "old\n", "https://packs.test/old.zip");
  // Begins with the signature of a ZIP entry, so a check of the first bytes alone would accept it;
  // the failure comes only on unpacking.
  Serve("/en.zip", "PK\x03\x04 this is not a zip archive");
  Configure("en", server->Url("/en.zip"));
  WaitForDownload("en");
  EXPECT_FALSE(Config("en").DataIsLoading());
  EXPECT_EQ(Config("en").LastLoadedArchiveUrl(), "https://packs.test/old.zip");
  EXPECT_EQ(Read(LevelsFolder("en") / "words_list.txt"), "old\n");
  // The temporary file is removed after a failure as well as after a success.
  EXPECT_FALSE(fs::exists(dataDir.Path() / "Temp" / "levelsTemp.zip"));
  EXPECT_TRUE(log.ContainsError("cannot be unpacked"));
}

// Directories in an entry's name are dropped and only the last part counts. "sub/words_list.txt"
// is therefore installed as the word list, while the "x" entries match no pack file and are not
// written.
TEST_F(Downloads, EntriesLandOnlyByBareNameInsideTheLanguagesFolder) {
  Serve("/en.zip", Archive({{"../x", "escape"},
                            {"../../x", "escape"},
                            {"/tmp/x", "escape"},
                            {"sub/", "", true},
                            {"sub/words_list.txt", newWords},
                            {"levels.txt", newLevels}}));
  Configure("en", server->Url("/en.zip"));
  WaitForDownload("en");
  // The archive must have been accepted, or the checks for absent files below would pass without
  // proving anything.
  ASSERT_EQ(Config("en").LastLoadedArchiveUrl(), server->Url("/en.zip"));
  EXPECT_EQ(Read(LevelsFolder("en") / "levels.txt"), newLevels);
  EXPECT_EQ(Read(LevelsFolder("en") / "words_list.txt"), newWords);
  EXPECT_FALSE(fs::exists(LevelsFolder("en") / "sub"));
  // Searches the whole data folder, since "../x" and "../../x" would land in different folders
  // above the language's own.
  for (const auto& entry : fs::recursive_directory_iterator(dataDir.Path()))
    EXPECT_NE(entry.path().filename(), "x") << entry.path();
  EXPECT_FALSE(fs::exists(dataDir.Path().parent_path() / "x"));
  // Only the two pack files are in the folder.
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(LevelsFolder("en"))) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);
}

// One entry over the limit refuses the whole archive, even though the levels file before it is
// small and valid. A partial install would pair new levels with an old word list.
TEST_F(Downloads, AnArchiveOverTheEntryCapInstallsNothing) {
  // One byte more than the limit, the smallest size that has to be refused.
  std::string huge(LocaleLevelsSettings::kMaxArchiveEntryBytes + 1, 'a');
  Serve("/en.zip", Archive({{"levels.txt", newLevels}, {"words_list.txt", huge}}));
  Configure("en", server->Url("/en.zip"));
  WaitForDownload("en");
  EXPECT_FALSE(Config("en").DataIsLoading());
  EXPECT_EQ(Config("en").LastLoadedArchiveUrl(), "");
  EXPECT_FALSE(fs::exists(LevelsFolder("en") / "levels.txt"));
  EXPECT_FALSE(fs::exists(LevelsFolder("en") / "words_list.txt"));
}

// The archive's address and those of its two files are remembered separately. Here the levels
// still come from the built-in pack while the words come from the download.
TEST_F(Downloads, AnArchiveWithOnlyAWordListKeepsTheLevelsAndIsNotFetchedAgain) {
  Serve("/en.zip", Archive({{"words_list.txt", newWords}}));
  std::string url = server->Url("/en.zip");
  Configure("en", url);
  WaitForDownload("en");
  EXPECT_EQ(Config("en").LastLoadedArchiveUrl(), url);
  EXPECT_EQ(Config("en").LastLoadedLevelsUrl(), "");
  EXPECT_EQ(Config("en").LastLoadedDictionaryUrl(), url);
  LevelsCache::CacheData();
  EXPECT_TRUE(LevelsCache::AreLevelsTakenFromResources());
  EXPECT_TRUE(LevelsCache::IsWordInDictionary("dim"));
  EXPECT_FALSE(LevelsCache::IsWordInDictionary("hug"));
  // The archive counts as loaded although it brought no levels; otherwise each refresh would fetch
  // it again.
  Config("en").Update();
  EXPECT_FALSE(Config("en").DataIsLoading());
  EXPECT_EQ(server->RequestCount("/en.zip"), 1u);
}

// The same rule as for a pack installed by hand, now through a real download that refreshes the
// cache while the level is open.
TEST_F(Downloads, ALevelInProgressKeepsItsTextAcrossADownload) {
  LevelInfo before(1, LevelType::Simple);
  ASSERT_TRUE(before.IsComplete());
  std::string stored = LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelInfo;
  Serve("/en.zip", Archive({{"levels.txt", newLevels}, {"words_list.txt", newWords}}));
  Configure("en", server->Url("/en.zip"));
  WaitForDownload("en");
  // The new pack is active at this point, so the old words below come from the saved record.
  ASSERT_FALSE(LevelsCache::AreLevelsTakenFromResources());

  LevelInfo again(1, LevelType::Simple);
  EXPECT_EQ(WordsOf(again), WordsOf(before));
  EXPECT_EQ(again.LevelSource, "default");
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelInfo, stored);
  // Number 0 has no saved record, so it is the first to come from the new pack and to carry its
  // address.
  LevelInfo next(0, LevelType::Simple);
  EXPECT_EQ(next.Id, "n0");
  EXPECT_EQ(next.LevelSource, server->Url("/en.zip"));
}

// A forced update clears the level records and crossword states of the language it was set for,
// since they refer to levels of the replaced pack. The current language is "en" and the update is
// for "ru", so both the records and the cache of "en" must stay as they are.
TEST_F(Downloads, ForceUpdateRestartsThatLanguageOnlyAndLeavesTheCurrentCache) {
  auto& progress = PlayerGameProgress::Instance();
  LevelsCache::CacheData();
  LevelInfo::SetSavedLevelInfo(LevelType::Simple, "en", SavedLevelInfo{5, "{}", "default"});
  for (const char* code : {"ru", "en"}) {
    Corvane::Modules::DailyLevel::DailyLevelInfo record;
    record.LevelId = 8;
    progress.SetDailyLevelInfo(code, record);
  }
  LevelInfo::SetSavedLevelInfo(LevelType::Simple, "ru", SavedLevelInfo{3, "{}", "default"});
  LevelInfo::SetSavedLevelInfo(LevelType::DailyLevel, "ru", SavedLevelInfo{4, "{}", "default"});
  kiln::PlayerPrefs::SetString(PlayerGameProgress::CrosswordStatePropertyName("ru"), "{\"LevelId\":3}");
  kiln::PlayerPrefs::SetString(PlayerGameProgress::DailyLevelCrosswordStatePropertyName("ru"), "{\"LevelId\":4}");

  Serve("/ru.zip", Archive({{"levels.txt", newLevels}}));
  // The last argument sets ForceUpdate in the configuration; without it a download keeps the level
  // in progress.
  Configure("ru", server->Url("/ru.zip"), true);
  WaitForDownload("ru");
  // Makes sure that the download did finish, since the resets below are expected only then.
  ASSERT_EQ(Config("ru").LastLoadedLevelsUrl(), server->Url("/ru.zip"));

  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "ru")->LevelId, -1);
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::DailyLevel, "ru")->LevelId, -1);
  EXPECT_EQ(kiln::PlayerPrefs::GetString(PlayerGameProgress::CrosswordStatePropertyName("ru")), "");
  EXPECT_EQ(kiln::PlayerPrefs::GetString(PlayerGameProgress::DailyLevelCrosswordStatePropertyName("ru")), "");
  EXPECT_EQ(progress.DailyLevelInfoWithLocale("ru").LevelId, -1);
  EXPECT_EQ(progress.DailyLevelInfoWithLocale("en").LevelId, 8);
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelId, 5);
  // Another language's download leaves the current language's cache alone.
  EXPECT_EQ(LevelsCache::CachedWordsLocale(), "en");
  EXPECT_TRUE(LevelsCache::AreLevelsTakenFromResources());
}

}  // namespace
