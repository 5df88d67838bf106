// The unfinished crossword: the exact stored text after every change, and the
// restore of the same level and language, of another level or language, of a
// damaged record and of the daily level.
#include <gtest/gtest.h>

#include "data/PlayerGameProgress.h"
#include "data/settings/PlayerSystemSettings.h"
#include "game/BoardFixture.h"
#include "support/HostileJson.h"

namespace {

using namespace board_tests;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using LevelType = LevelInfo::LevelType;

// The record belongs to the current language, so the same call returns another text after the
// locale changes.
std::string Stored() { return PlayerGameProgress::Instance().CrosswordState(); }

// Builds the record exactly as it is stored, with its key order and without spaces, because the
// tests compare whole strings. Each word argument is the rest of that word's object, and found is
// a ready list of quoted words. The default id is that of the level most tests show.
std::string Record(const std::string& locale, const std::string& cat, const std::string& cow, const std::string& tea,
                   const std::string& found, int levelId = 4) {
  return "{\"LevelId\":" + std::to_string(levelId) + ",\"Locale\":\"" + locale + "\",\"Words\":[{\"Word\":\"cat\"," +
         cat + "},{\"Word\":\"cow\"," + cow + "},{\"Word\":\"tea\"," + tea + "}],\"AlreadyFoundWords\":[" + found + "]}";
}
const std::string kClosed = "\"IsGuessed\":false,\"HintPositions\":[]";

TEST_F(BoardTest, TheStoredTextFollowsEveryChangeExactly) {
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  // Opening a fresh level already saves a record, with each word closed.
  EXPECT_EQ(Stored(), Record("en", kClosed, kClosed, kClosed, ""));

  Hint(Cell(2, 2));  // a of tea
  Hint(Cell(1, 2));  // e of tea: positions stay in the order they opened
  EXPECT_EQ(Stored(), Record("en", kClosed, kClosed, "\"IsGuessed\":false,\"HintPositions\":[2,1]", ""));

  Swipe("cat");
  ASSERT_TRUE(board->OnWordSelected(*row));
  // The swipe opens all of cat and adds the shared letters to the crossing words: position 0 for
  // cow, and 0 after 2 and 1 for tea. Tea is then fully open, yet it is saved as not guessed until
  // its letter lands.
  EXPECT_EQ(Stored(), Record("en", "\"IsGuessed\":true,\"HintPositions\":[0,1,2]",
                             "\"IsGuessed\":false,\"HintPositions\":[0]",
                             "\"IsGuessed\":false,\"HintPositions\":[2,1,0]", "\"cat\""));

  Tick(0.31f);  // t lands and completes tea
  EXPECT_EQ(Stored(), Record("en", "\"IsGuessed\":true,\"HintPositions\":[0,1,2]",
                             "\"IsGuessed\":false,\"HintPositions\":[0]",
                             "\"IsGuessed\":true,\"HintPositions\":[2,1,0]", "\"cat\",\"tea\""));

  board->OnExtraWordFound("act");
  // An extra word only joins the list of found words; the entries of the three crossword words
  // stay as they were.
  EXPECT_EQ(Stored(), Record("en", "\"IsGuessed\":true,\"HintPositions\":[0,1,2]",
                             "\"IsGuessed\":false,\"HintPositions\":[0]",
                             "\"IsGuessed\":true,\"HintPositions\":[2,1,0]", "\"cat\",\"tea\",\"act\""));
}

TEST_F(BoardTest, ReopeningRestoresFoundWordsHintedLettersSharedLettersAndExtraWords) {
  // cow is stored after the guessed cat and without the c they share.
  PlayerGameProgress::Instance().CrosswordState(Record("en", "\"IsGuessed\":true,\"HintPositions\":[]",
                                                       "\"IsGuessed\":false,\"HintPositions\":[2]", kClosed,
                                                       "\"cat\",\"act\""));
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Reopen);
  EXPECT_TRUE(Word(0).IsGuessed);
  // The stored 2 comes first and the 0 follows when the shared c is filled in from cat, which is
  // why the order is 2, 0.
  EXPECT_EQ(Word(1).HintPositions, (Corvane::Models::Data::HintPositionSet{2, 0}));
  EXPECT_EQ(Word(2).HintPositions, (Corvane::Models::Data::HintPositionSet{0}));  // t of cat
  EXPECT_EQ(Cell(2, 0).State(), CharacterState::Hinted);
  EXPECT_EQ(Cell(2, 0).characterText->GetText(), "W");
  EXPECT_EQ(Cell(1, 0).State(), CharacterState::Default);
  EXPECT_TRUE(board->IsWordAlreadyFound("act"));
  // "act" has no cells to restore, so the list of found words is the only place it can come back
  // from.
  EXPECT_EQ(board->AlreadyFoundWords(), (std::vector<std::string>{"cat", "act"}));
  // Restored words are shown without animation, and their cells turn Found only after a frame.
  Frames(1);
  EXPECT_EQ(Cell(0, 1).State(), CharacterState::Found);
  // The set-up saved what it restored, positions in the order they opened.
  EXPECT_EQ(Stored(), Record("en", "\"IsGuessed\":true,\"HintPositions\":[0,1,2]",
                             "\"IsGuessed\":false,\"HintPositions\":[2,0]", "\"IsGuessed\":false,\"HintPositions\":[0]",
                             "\"cat\",\"act\""));
}

// Columns: what differs, the stored record.
struct ForeignCase {
  const char* name;
  std::string record;
};

class ForeignRecords : public BoardTest, public ::testing::WithParamInterface<ForeignCase> {};

// Restoring is called directly instead of through Show, because Show goes on to save the fresh
// level and would hide that the key was emptied.
TEST_P(ForeignRecords, StartTheLevelFreshAndEmptyTheKey) {
  PlayerGameProgress::Instance().CrosswordState(GetParam().record);
  board->SetLevelInfo(Level(4, 3, 3, kCatCowTea));
  EXPECT_EQ(board->RestoreCrosswordState(), CrosswordController::LevelInfoState::Start);
  EXPECT_EQ(Stored(), "");
  EXPECT_FALSE(Word(0).IsGuessed);
  EXPECT_TRUE(board->AlreadyFoundWords().empty());
}

// The first two records are well formed and differ from the shown level only in id 5 instead of 4,
// or in "de" instead of "en". The other three cannot be read: one is cut off, one is nested too
// deep, and one has a text for the id and a number for the words.
INSTANTIATE_TEST_SUITE_P(
    Table, ForeignRecords,
    ::testing::Values(ForeignCase{"AnotherLevel", Record("en", "\"IsGuessed\":true,\"HintPositions\":[]", kClosed,
                                                         kClosed, "\"cat\"", 5)},
                      ForeignCase{"AnotherLanguage", Record("de", "\"IsGuessed\":true,\"HintPositions\":[]", kClosed,
                                                            kClosed, "\"cat\"")},
                      ForeignCase{"NotJson", "{\"LevelId\":4,\"Locale\":"},
                      ForeignCase{"NestedTooDeep", testing_support::UnderKey("Words", testing_support::DeepArrays())},
                      ForeignCase{"WrongKinds", "{\"LevelId\":\"4\",\"Locale\":\"en\",\"Words\":7}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ADamagedRecordIsLoggedAndDropped) {
  PlayerGameProgress::Instance().CrosswordState("not json");
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  EXPECT_TRUE(log.ContainsError("[Crossword] the stored main-level crossword cannot be read"));
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Start);
  // A damaged record does not stop the level: it starts fresh, and the set-up writes a good record
  // over the old text.
  EXPECT_EQ(Stored(), Record("en", kClosed, kClosed, kClosed, ""));
}

TEST_F(BoardTest, AnOpenPositionOutsideItsWordIsSkipped) {
  PlayerGameProgress::Instance().CrosswordState(
      Record("en", kClosed, "\"IsGuessed\":false,\"HintPositions\":[7,1,-1]", kClosed, ""));
  // The letters of cow have positions 0 to 2, so 7 and -1 are reported one by one and left out,
  // while 1 is kept. The rest of the record still counts, and the level reopens.
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  EXPECT_TRUE(log.ContainsError("opens letter 7 of \"cow\""));
  EXPECT_TRUE(log.ContainsError("opens letter -1 of \"cow\""));
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Reopen);
  EXPECT_EQ(Word(1).HintPositions, (Corvane::Models::Data::HintPositionSet{1}));
  EXPECT_EQ(Cell(1, 0).State(), CharacterState::Hinted);
}

TEST_F(BoardTest, EachLanguageKeepsItsOwnUnfinishedLevel) {
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  board->AcceptWord(&Word(0), false);
  // Taken while English is current, to compare once the German level has been opened and saved.
  const std::string english = Stored();
  PlayerSystemSettings::SetLocalName("de");
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Start);
  EXPECT_FALSE(Word(0).IsGuessed);
  // The German record starts with no guessed words although the level is the same.
  EXPECT_EQ(PlayerGameProgress::Instance().CrosswordState(), Record("de", kClosed, kClosed, kClosed, ""));
  PlayerSystemSettings::SetLocalName("en");
  // Saving under "de" must leave the English text exactly as it was.
  EXPECT_EQ(Stored(), english);
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Reopen);
  EXPECT_TRUE(Word(0).IsGuessed);
}

TEST_F(BoardTest, ADailyRecordOfAnotherDailyLevelIsDroppedWithoutAReport) {
  auto& progress = PlayerGameProgress::Instance();
  // This text is no valid record, so any attempt to restore or save the main level during the
  // daily one would show.
  progress.CrosswordState("main record");
  progress.DailyLevelCrosswordState(
      "{\"LevelId\":7,\"Locale\":\"en\",\"Words\":[],\"AlreadyFoundWords\":[],\"TotalIngredientsCount\":2,"
      "\"IngredientCellIndex\":-1}");
  testing_support::Recorder calls;
  // On a daily level a mechanic writes the daily record; the board's own never runs.
  ASSERT_TRUE(Show(Level(8, 3, 3, kCatCowTea, LevelType::DailyLevel),
                   {std::make_shared<RecordingMechanics>(board, calls, true, true)}));
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Start);
  // The stored daily level is 7 and the shown one is 8, so the old record is emptied. The
  // recording mechanic only claims to have written, so nothing replaces it.
  EXPECT_EQ(progress.DailyLevelCrosswordState(), "");
  EXPECT_EQ(progress.CrosswordState(), "main record");
  EXPECT_FALSE(log.Contains(kiln::LogLevel::Info, "TrackLevelState"));
}

}  // namespace
