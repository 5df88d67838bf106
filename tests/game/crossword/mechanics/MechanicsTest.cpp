// Each mechanic places, pays, moves and comes back exactly when its level is set up
// again from what is stored (the player quits mid-level and starts it again), with
// the stored texts unchanged; and the mechanics' own rules.
#include <gtest/gtest.h>

#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "game/BoardFixture.h"
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/CursedWordCrosswordsMechanics.h"
#include "game/crossword/mechanics/DailyLevelCrosswordMechanics.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/crossword/mechanics/TarotCardCrosswordMechanics.h"
#include "game/crossword/mechanics/quests/BaseQuestCounterCrosswordMechanics.h"
#include "game/crossword/mechanics/views/BaseAnimCrosswordMechanicsView.h"
#include "game/vfx/BoardUnits.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"

namespace {

using namespace board_tests;
namespace M = Corvane::Screens::Game::Crossword::Mechanics;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;
using Flag = M::CrosswordMechanics;

// Five words on separate rows: cat, dogs, sheep, ant, bird (rows 0, 2, 4, 6, 8).
const std::vector<W> kFive = {{"cat", 0, 0, true},
                              {"dogs", 2, 0, true},
                              {"sheep", 4, 0, true},
                              {"ant", 6, 0, true},
                              {"bird", 8, 0, true}};

// A test simulates quitting and returning by calling Open twice with an equal level: the mechanics
// are built anew, while PlayerPrefs and PlayerGameProgress keep what the first run stored.
// Pointers to mechanics must therefore be fetched again after each Open.
class Mechanics : public BoardTest {
 protected:
  // Minimum 1 with period 0 makes each listed mechanic due from the first level on, and a firefly
  // count of zero keeps the firefly tutorial from postponing it.
  Mechanics() {
    GameSettings::Instance().MechanicsSettings.Mechanics = {{"TarotCard", 1, 0, 1, 2, {}},
                                                            {"CoinMidas", 1, 0, 1, 3, {}},
                                                            {"CursedWord", 1, 0, 1, 1, {}}};
    PlayerInventory::Instance().SetHintCount(Corvane::Models::PlayerItem::Firefly, 0);
  }

  // Sets the level up with coin words and, when given, one configured mechanic of type T.
  template <class T = void>
  bool Open(std::shared_ptr<LevelInfo> level) {
    // The level has to be in place first, because Setup takes no level of its own and the
    // mechanics are built on this board.
    board->SetLevelInfo(std::move(level));
    std::vector<CrosswordController::ConfiguredMechanicsPtr> configured;
    // With the default void the configured list stays empty and coin words are the one mechanic
    // offered.
    if constexpr (!std::is_void_v<T>) configured.push_back(std::make_shared<T>(board));
    return board->Setup(nullptr, {std::make_shared<M::CoinWordsCrosswordsMechanics>(board)}, configured);
  }
  // The result is dereferenced unchecked, so this may be called only once coin words have joined
  // the board; a daily level, for one, leaves them out.
  M::CoinWordsCrosswordsMechanics& Coins() { return *board->TryGetMechanics<M::CoinWordsCrosswordsMechanics>(); }
  // Flags come in the order of the cell list, the same numbering the stored positions and the coin
  // map use.
  std::vector<Flag> Flags() {
    std::vector<Flag> flags;
    for (const auto& cell : board->CharacterCellsList()) flags.push_back(cell->GetCrosswordMechanics());
    return flags;
  }
  // The default tells a key that was never written from one that holds an empty string, which the
  // mechanics store when they have nothing placed.
  static std::string Stored(const std::string& key) { return kiln::PlayerPrefs::GetString(key, "<none>"); }
  static std::shared_ptr<LevelInfo> CoinLevel() {
    auto level = Level(4, 3, 3, kCatCowTea);
    level->Words[2].IsCoinWord = true;  // tea
    return level;
  }
};

TEST_F(Mechanics, CoinWordsPayOpenedLettersAndTheirMapSurvivesAReopenWithoutTheOpenedCells) {
  ASSERT_TRUE(Open(CoinLevel()));
  // tea: t (0,2) index 2, e (1,2) index 4, a (2,2) index 6.
  EXPECT_EQ(Stored("_CoinWords_Data_en_Simple"), R"({"2":1,"4":1,"6":1})");
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_CoinWords_CreatedOnLevel_en_Simple", -9), 4);
  const int coins = PlayerInventory::Instance().CoinsCount();
  Hint(Cell(1, 2));
  // The payment is looked for two frames after the hint, by which time the letter's one coin must
  // have arrived.
  Frames(2);
  EXPECT_EQ(PlayerInventory::Instance().CoinsCount(), coins + 1);
  EXPECT_EQ(Cell(1, 2).GetCrosswordMechanics(), Flag::None);
  // The letter's save came before its payment: the stored map still lists it.
  EXPECT_EQ(Stored("_CoinWords_Data_en_Simple"), R"({"2":1,"4":1,"6":1})");

  const std::string crossword = PlayerGameProgress::Instance().CrosswordState();
  // Setting up the same level again now restores it, since its crossword state is stored.
  ASSERT_TRUE(Open(CoinLevel()));
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Reopen);
  // The closed letters t (2) and a (6) get their coins back. Cell 4 was opened and paid, so
  // marking it again would pay the same letter twice.
  EXPECT_EQ(Flags(), (std::vector<Flag>{Flag::None, Flag::None, Flag::CoinWords, Flag::None, Flag::None, Flag::None,
                                        Flag::CoinWords}));
  // Restoring also rewrites the map, which drops the entry for cell 4 that the first run had left
  // behind.
  EXPECT_EQ(Stored("_CoinWords_Data_en_Simple"), R"({"2":1,"6":1})");
  EXPECT_EQ(PlayerGameProgress::Instance().CrosswordState(), crossword);
}

TEST_F(Mechanics, TheTarotCardComesBackOnItsCellAndStrikesTheWordWithTheMostClosedLetters) {
  ASSERT_TRUE(Open<M::TarotCardCrosswordMechanics>(Level(4, 3, 3, kCatCowTea)));
  auto* tarot = board->TryGetMechanics<M::TarotCardCrosswordMechanics>();
  ASSERT_NE(tarot, nullptr);
  ASSERT_NE(tarot->TarotCharacter(), nullptr);
  const std::string positions = Stored("_TarotCard_Positions_en_Simple");
  // The index is kept rather than the cell pointer, because it can still be compared after the
  // level has been set up again.
  const int index = M::MechanicsHelper::CellIndex(*board, *tarot->TarotCharacter());
  EXPECT_EQ(positions, std::to_string(index));

  ASSERT_TRUE(Open<M::TarotCardCrosswordMechanics>(Level(4, 3, 3, kCatCowTea)));
  tarot = board->TryGetMechanics<M::TarotCardCrosswordMechanics>();
  ASSERT_NE(tarot->TarotCharacter(), nullptr);
  EXPECT_EQ(M::MechanicsHelper::CellIndex(*board, *tarot->TarotCharacter()), index);
  EXPECT_EQ(Stored("_TarotCard_Positions_en_Simple"), positions);

  // Opening the card's letter reveals the first closed letter of the word with the
  // most closed letters and puts 2 coins on its other closed, unmarked letters.
  CrosswordCharacterController* card = tarot->TarotCharacter();
  Hint(*card);
  const auto* struck = board->GetMostUnguessedWord();
  EXPECT_EQ(tarot->TarotCharacter(), nullptr);
  // The emptied record keeps a used card from coming back when the level is reopened.
  EXPECT_EQ(Stored("_TarotCard_Positions_en_Simple"), "");
  ASSERT_NE(struck, nullptr);
  int coinCells = 0;
  // Amount 2 is the last number of the TarotCard entry in the fixture. At least one such cell is
  // asked for, since how many letters of the struck word are still closed and unmarked depends on
  // where the card lay.
  for (const auto& [cell, amount] : Coins().CoinsAmountMap()) coinCells += amount == 2;
  EXPECT_GE(coinCells, 1);
}

TEST_F(Mechanics, TheMidasCoinKeepsToShortWordsHopsOnPlayersWordsOnlyAndComesBackOnItsCell) {
  ASSERT_TRUE(Open<M::CoinMidasCrosswordMechanics>(Level(0, 9, 5, kFive)));
  auto* midas = board->TryGetMechanics<M::CoinMidasCrosswordMechanics>();
  ASSERT_NE(midas, nullptr);
  std::vector<std::string> eligible;
  for (const auto* word : midas->EligibleWords()) eligible.push_back(word->Word());
  // A word must have fewer letters than the level has words. With five words, sheep (5 letters)
  // drops out while dogs and bird (4) stay.
  EXPECT_EQ(eligible, (std::vector<std::string>{"cat", "dogs", "ant", "bird"}));
  ASSERT_TRUE(midas->ExistsAtLevel());
  CrosswordCharacterController* coin = midas->CoinMidas();
  ASSERT_NE(coin, nullptr);
  // A new coin starts on the first letter of its active word, which leaves it letters to hop
  // along.
  EXPECT_EQ(coin, midas->ActiveWordCharacters().front().Get());
  const std::string positions = Stored("_CoinMidas_Positions_en_Simple");
  const int coinIndex = M::MechanicsHelper::CellIndex(*board, *coin);

  ASSERT_TRUE(Open<M::CoinMidasCrosswordMechanics>(Level(0, 9, 5, kFive)));
  midas = board->TryGetMechanics<M::CoinMidasCrosswordMechanics>();
  ASSERT_NE(midas->CoinMidas(), nullptr);
  EXPECT_EQ(M::MechanicsHelper::CellIndex(*board, *midas->CoinMidas()), coinIndex);
  EXPECT_EQ(Stored("_CoinMidas_Positions_en_Simple"), positions);
  // The coin is read again from the reopened mechanic, since the comparisons below are by cell
  // pointer.
  coin = midas->CoinMidas();

  // The sheep (never the coin's word) completed by a hint leaves the coin in place;
  // found by the player it moves the coin one letter on.
  auto& words = board->GetLevelInfo()->Words;
  // Returns the first unguessed word that neither has this text nor holds the coin, or null if
  // there is none. An empty text rules out no word by name. The pointer leads into the board's own
  // word list, so AcceptWord works on the real word.
  auto otherThan = [&](const std::string& text) {
    for (auto& w : words)
      if (w.Word() != text && !w.IsGuessed) {
        bool holds = false;
        for (const auto& c : board->GetWordCharacterControllers(w)) holds = holds || c.Get() == coin;
        if (!holds) return &w;
      }
    return static_cast<WordInfo*>(nullptr);
  };
  board->AcceptWord(otherThan(""), true);
  EXPECT_EQ(midas->CoinMidas(), coin);
  auto* before = coin;
  // The word accepted just before is guessed by now, so the helper picks a different one. The
  // false marks it as found by the player, which is what makes the coin hop.
  board->AcceptWord(otherThan(""), false);
  ASSERT_NE(midas->CoinMidas(), nullptr);
  EXPECT_NE(midas->CoinMidas(), before);
  // The mark must travel with the coin; a flag left on the old cell would show two coins for one.
  EXPECT_EQ(before->GetCrosswordMechanics(), Flag::None);
  EXPECT_EQ(midas->CoinMidas()->GetCrosswordMechanics(), Flag::CoinMidas);
}

TEST_F(Mechanics, AMidasCoinBroughtInByTheNearestRuleWithNoEligibleWordPlacesNothing) {
  // Three 3-letter words: no word is shorter than the word count.
  ASSERT_TRUE(Open<M::CoinMidasCrosswordMechanics>(Level(0, 3, 3, kCatCowTea)));
  auto* midas = board->TryGetMechanics<M::CoinMidasCrosswordMechanics>();
  ASSERT_NE(midas, nullptr);  // joined through the nearest rule, which skips IsAvailable
  // The entry makes the level due, yet each word has 3 letters and would need fewer than 3, so
  // availability fails on the words alone.
  EXPECT_FALSE(midas->IsAvailable());
  EXPECT_FALSE(midas->ExistsAtLevel());
  EXPECT_EQ(midas->CoinMidas(), nullptr);
  for (Flag flag : Flags()) EXPECT_EQ(flag, Flag::None);
  // An empty string is stored, not a missing key, so the record says plainly that no coin was
  // placed.
  EXPECT_EQ(Stored("_CoinMidas_Positions_en_Simple"), "");
}

TEST_F(Mechanics, TheMidasBurstSkipsTheLastFoundWordAndShowsCoinsLaterTheFartherTheyAre) {
  ASSERT_TRUE(Open<M::CoinMidasCrosswordMechanics>(Level(0, 9, 5, kFive)));
  auto* midas = board->TryGetMechanics<M::CoinMidasCrosswordMechanics>();
  ASSERT_NE(midas->CoinMidas(), nullptr);
  // Every cell gets a coin view, so the appearance of each coin can be watched.
  for (const auto& cell : board->CharacterCellsList()) {
    // The view is put together by hand: its icon is assigned directly, it starts inactive, and it
    // is registered under CoinWords, the flag the lookup further down uses.
    auto* object = kiln::GameObject::Create("coin", &cell->GetTransform());
    object->AddComponent<kiln::RectTransform>();
    auto* view = object->AddComponent<M::Views::BaseAnimCrosswordMechanicsView>();
    view->icon = object->AddComponent<kiln::Image>();
    object->SetActive(false);
    cell->mechanicsViews[Flag::CoinWords] = view;
  }
  WordInfo* found = nullptr;
  // There is no break, so the last fitting word wins: bird, or ant when the coin sits on bird.
  // Sheep is left out by name.
  for (auto& w : board->GetLevelInfo()->Words) {
    bool holds = false;
    for (const auto& c : board->GetWordCharacterControllers(w)) holds = holds || c.Get() == midas->CoinMidas();
    if (!holds && w.Word() != "sheep") found = &w;
  }
  // Found by a hint: the coin stays, and the word is the last found one.
  board->AcceptWord(found, true);
  // Coin and origin are both taken before the hint, because opening the coin's letter sets off the
  // burst and uses the coin up.
  CrosswordCharacterController* coin = midas->CoinMidas();
  const kiln::Vector3 origin = coin->GetTransform().Position();
  Hint(*coin);
  Frames(1);
  const auto foundCells = board->GetWordCharacterControllers(*found);
  std::vector<std::pair<float, M::Views::BaseAnimCrosswordMechanicsView*>> shown;
  for (const auto& cell : board->CharacterCellsList()) {
    const bool inFound = std::find(foundCells.begin(), foundCells.end(), cell) != foundCells.end();
    // The coin's own cell and letters that are already open take no part in the burst.
    if (cell.Get() == coin || cell->State() != CharacterState::Default) continue;
    // Letters of the last found word that are still in the Default state must have been passed
    // over, so they hold no coins.
    if (inFound) {
      EXPECT_EQ(Coins().CoinsAt(M::MechanicsHelper::CellIndex(*board, *cell)), 0);
      continue;
    }
    // The burst gives 3 coins to a letter, the last number of the CoinMidas entry in the fixture.
    EXPECT_EQ(Coins().CoinsAt(M::MechanicsHelper::CellIndex(*board, *cell)), 3);
    // The expected delay grows in proportion to the distance from the coin, measured in board
    // units so that the board's scale does not affect it.
    const float delay = M::CoinMidasCrosswordMechanics::kBurstDelayPerUnit *
                        Corvane::Views::VFX::BoardUnits::Distance(cell->GetTransform().Position(), origin,
                                                                  &board->GetTransform());
    shown.emplace_back(delay, dynamic_cast<M::Views::BaseAnimCrosswordMechanicsView*>(
                                  cell->GetMechanicsView(Flag::CoinWords)));
  }
  // Without this check an empty list would let the loops below pass without testing anything.
  ASSERT_FALSE(shown.empty());
  // At each coin's own delay (a frame later) its icon has begun to fade in, and the
  // coins due later have not.
  float now = 0;
  // The clock only runs forward, so the coins have to be visited in the order of their delays.
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [delay, view] : shown) {
    // Time is stepped in frames of 1/60 s until 0.05 s, about three frames, past the coin's delay,
    // so that its fade has had time to begin.
    while (now < delay + 0.05f) {
      Tick(1.0f / 60);
      now += 1.0f / 60;
    }
    EXPECT_GT(view->icon->GetColor().a, 0.0f) << delay;
    for (const auto& [later, other] : shown) {
      // The margin leaves out coins due within the next 0.05 s, where frame rounding could already
      // have started the fade.
      if (later > now + 0.05f) EXPECT_EQ(other->icon->GetColor().a, 0.0f) << later;
    }
  }
}

TEST_F(Mechanics, TheCurseMovesOnPlayersWordsAndComesBackOnItsWord) {
  ASSERT_TRUE(Open<M::CursedWordCrosswordsMechanics>(Level(0, 9, 5, kFive)));
  auto* curse = board->TryGetMechanics<M::CursedWordCrosswordsMechanics>();
  ASSERT_NE(curse->CursedWord(), nullptr);
  // Every letter carries a coin; the cursed word's letters the curse too.
  for (const auto& cell : board->CharacterCellsList()) EXPECT_NE(Coins().CoinsAt(M::MechanicsHelper::CellIndex(*board, *cell)), 0);
  const std::string cursed = curse->CursedWord()->Word();
  const std::string positions = Stored("_CursedWord_Positions_en_Simple");

  ASSERT_TRUE(Open<M::CursedWordCrosswordsMechanics>(Level(0, 9, 5, kFive)));
  curse = board->TryGetMechanics<M::CursedWordCrosswordsMechanics>();
  ASSERT_NE(curse->CursedWord(), nullptr);
  EXPECT_EQ(curse->CursedWord()->Word(), cursed);
  EXPECT_EQ(Stored("_CursedWord_Positions_en_Simple"), positions);
  // Flags combine as bits, so a cursed letter carries the coin mark and the curse mark at once.
  for (const auto& cell : board->GetWordCharacterControllers(*curse->CursedWord()))
    EXPECT_EQ(cell->GetCrosswordMechanics(), static_cast<Flag>(static_cast<int>(Flag::CoinWords) | static_cast<int>(Flag::CursedWord)));

  // Another word found by the player eats the cursed word's coins and moves the curse.
  WordInfo* other = nullptr;
  for (auto& w : board->GetLevelInfo()->Words)
    if (w.Word() != cursed) other = &w;
  // The cells are collected before the word is accepted, because afterwards CursedWord points to a
  // different word.
  const auto oldCells = board->GetWordCharacterControllers(*curse->CursedWord());
  board->AcceptWord(other, false);
  ASSERT_NE(curse->CursedWord(), nullptr);
  EXPECT_NE(curse->CursedWord()->Word(), cursed);
  // Both marks must go: the coins are eaten and the curse has moved away.
  for (const auto& cell : oldCells) EXPECT_EQ(cell->GetCrosswordMechanics(), Flag::None);

  // A stored word index outside the list means no curse.
  kiln::PlayerPrefs::SetString("_CursedWord_Positions_en_Simple", "17");
  ASSERT_TRUE(Open<M::CursedWordCrosswordsMechanics>(Level(0, 9, 5, kFive)));
  EXPECT_EQ(board->TryGetMechanics<M::CursedWordCrosswordsMechanics>()->CursedWord(), nullptr);
  EXPECT_TRUE(log.ContainsError("there is no curse"));
}

TEST(CursedWordStrike, RunsFromTheOldWordsEndsToTheNewWordsEndsAndNeverDividesByZero) {
  using Curse = M::CursedWordCrosswordsMechanics;
  // o1 and o2 stand for the ends of the old word, n1 and n2 for those of the new one.
  const kiln::Vector3 o1{0, 0, 0}, o2{300, 0, 0}, n1{0, -500, 0}, n2{0, -800, 0};
  // The parameter spreads the letters evenly from 0 to 1: of four letters, index 0 gives 0 and
  // index 3 gives 3/3 = 1.
  EXPECT_EQ(Curse::StrikeParameter(0, 4), 0.0f);
  EXPECT_EQ(Curse::StrikeParameter(3, 4), 1.0f);
  EXPECT_EQ(Curse::Lerp(o1, o2, Curse::StrikeParameter(0, 4)), o1);
  EXPECT_EQ(Curse::Lerp(n1, n2, Curse::StrikeParameter(3, 4)), n2);
  EXPECT_EQ(Curse::Lerp(o1, o2, Curse::StrikeParameter(3, 4)), o2);
  // A single letter would mean 0/0, so the parameter is fixed at 0 and the strike uses the first
  // end.
  EXPECT_EQ(Curse::StrikeParameter(0, 1), 0.0f);
}

TEST_F(Mechanics, DailyIngredientsComeBackOnTheirCellAndAStoredCellOutsideTheListSpawnsANewOne) {
  GameSettings::Instance().DailyLevelSettings.IngredientsProgress = {0.25f, 0.5f, 0.75f};
  // Setting up the daily level sits in a lambda because the test runs it three times: fresh,
  // reopened, and with a damaged record. Coin words and the tarot card are offered each time to
  // show that they are refused.
  auto daily = [&] {
    board->SetLevelInfo(Level(7, 3, 3, kCatCowTea, LevelInfo::LevelType::DailyLevel));
    return board->Setup(nullptr,
                        {std::make_shared<M::CoinWordsCrosswordsMechanics>(board),
                         std::make_shared<M::DailyLevelCrosswordMechanics>(board, nullptr)},
                        {std::make_shared<M::TarotCardCrosswordMechanics>(board)});
  };
  ASSERT_TRUE(daily());
  ASSERT_EQ(board->Mechanics().size(), 1u);  // neither coin words nor the tarot card on a daily level
  auto* ingredients = board->TryGetMechanics<M::DailyLevelCrosswordMechanics>();
  ASSERT_NE(ingredients->IngredientCell(), nullptr);
  const int index = M::MechanicsHelper::CellIndex(*board, *ingredients->IngredientCell());
  // Opening the ingredient's letter collects it, and the next ingredient appears at once on
  // another cell.
  Hint(*ingredients->IngredientCell());
  EXPECT_EQ(ingredients->CurrentIngredientsCount(), 1);
  ASSERT_NE(ingredients->IngredientCell(), nullptr);
  const int next = M::MechanicsHelper::CellIndex(*board, *ingredients->IngredientCell());
  EXPECT_NE(next, index);
  const std::string stored = PlayerGameProgress::Instance().DailyLevelCrosswordState();
  // The count and the new cell must be saved together; otherwise a reopen could bring back an
  // ingredient already collected.
  EXPECT_NE(stored.find("\"TotalIngredientsCount\":1,\"IngredientCellIndex\":" + std::to_string(next)),
            std::string::npos)
      << stored;
  // A daily level saves to a record of its own, so the player's ordinary crossword stays
  // untouched.
  EXPECT_EQ(PlayerGameProgress::Instance().CrosswordState(), "");

  ASSERT_TRUE(daily());
  ingredients = board->TryGetMechanics<M::DailyLevelCrosswordMechanics>();
  EXPECT_EQ(ingredients->CurrentIngredientsCount(), 1);
  ASSERT_NE(ingredients->IngredientCell(), nullptr);
  EXPECT_EQ(M::MechanicsHelper::CellIndex(*board, *ingredients->IngredientCell()), next);
  EXPECT_EQ(PlayerGameProgress::Instance().DailyLevelCrosswordState(), stored);

  std::string outside = stored;
  // The index in the stored text becomes 40, while the board's cells end at 6. The rest of the
  // record stays valid, so the bad cell is the one thing wrong with it.
  outside.replace(outside.find("\"IngredientCellIndex\":" + std::to_string(next)),
                  std::string("\"IngredientCellIndex\":" + std::to_string(next)).size(), "\"IngredientCellIndex\":40");
  PlayerGameProgress::Instance().DailyLevelCrosswordState(outside);
  ASSERT_TRUE(daily());
  ingredients = board->TryGetMechanics<M::DailyLevelCrosswordMechanics>();
  // Unlike the tarot card and the curse, which then stay away, the ingredient is placed anew, so
  // the level's ingredients can still be collected.
  EXPECT_NE(ingredients->IngredientCell(), nullptr);
  EXPECT_TRUE(log.ContainsError("lies outside"));
}

TEST_F(Mechanics, ACompletedDailyLevelAddsOnlyTheStarsItGainedToTodaysDailyStars) {
  using Corvane::Modules::Segmentation::AttributeNames;
  using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;
  auto* stars = Corvane::Modules::Segmentation::Segment::Instance().Get<IntegerDateAttributeArray>(
      AttributeNames::kDailyLevelStars);
  ASSERT_NE(stars, nullptr);
  // The shares are multiplied by the word count and rounded: 0.3 x 3 = 0.9 gives 1, and 0.6 x 3 =
  // 1.8 gives 2. One collected ingredient thus reaches the first threshold and earns one star.
  GameSettings::Instance().DailyLevelSettings.IngredientsProgress = {0.3f, 0.6f};  // thresholds 1 and 2 of 3 words
  board->SetLevelInfo(Level(7, 3, 3, kCatCowTea, LevelInfo::LevelType::DailyLevel));
  ASSERT_TRUE(board->Setup(nullptr, {std::make_shared<M::DailyLevelCrosswordMechanics>(board, nullptr)}, {}));
  auto* ingredients = board->TryGetMechanics<M::DailyLevelCrosswordMechanics>();
  ASSERT_NE(ingredients->IngredientCell(), nullptr);
  Hint(*ingredients->IngredientCell());
  ASSERT_EQ(ingredients->CurrentIngredientsCount(), 1);
  // With auto this is a copy, so the changed counts take effect only once the record is handed
  // back below.
  auto record = PlayerGameProgress::Instance().DailyLevelInfo();
  record.LevelStarsCount = 0;
  record.PotionStarsCount = 2;
  PlayerGameProgress::Instance().DailyLevelInfo(record);
  // The attribute belongs to a shared instance and may already hold stars, so the test compares
  // against this starting sum.
  const double before = stars->SumInternal();
  ingredients->OnLevelComplete();
  record = PlayerGameProgress::Instance().DailyLevelInfo();
  // The level goes from 0 to 1 star, a gain of 1, which is added to the potion's 2 stars to make
  // 3.
  EXPECT_EQ(record.LevelStarsCount, 1);
  EXPECT_EQ(record.PotionStarsCount, 3);
  EXPECT_EQ(record.LevelId, -1);
  EXPECT_EQ(stars->SumInternal(), before + 1);
  // The same stars again gain nothing.
  ingredients->OnLevelComplete();
  EXPECT_EQ(stars->SumInternal(), before + 1);
  EXPECT_EQ(PlayerGameProgress::Instance().DailyLevelInfo().PotionStarsCount, 3);
}

TEST(DailyIngredients, ThresholdsRoundHalvesToEven) {
  using Daily = M::DailyLevelCrosswordMechanics;
  // The halves show the rule: 0.25 x 10 = 2.5 goes down to 2, while 0.75 x 10 = 7.5 goes up to 8.
  // With 8 words the products are whole numbers.
  EXPECT_EQ(Daily::Thresholds({0.25f, 0.5f, 0.75f}, 10), (std::vector<int>{2, 5, 8}));
  EXPECT_EQ(Daily::Thresholds({0.25f, 0.5f, 0.75f}, 8), (std::vector<int>{2, 4, 6}));
}

TEST_F(Mechanics, AQuestCounterWithoutATaskCountsNothingAndNeverJoins) {
  ASSERT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
  // The counter is built directly and not through Setup, so its handler can be called even though
  // it would not have joined the board.
  M::Quests::OpenXLettersCounterCrosswordMechanics counter(board);
  EXPECT_FALSE(counter.IsAvailable());
  EXPECT_TRUE(M::Quests::BaseQuestCounterCrosswordMechanics::QuestIsInactive());
  counter.OnCharacterHinted(Cell(0, 0), {});
  EXPECT_FALSE(log.Contains(kiln::LogLevel::Info, "TaskProgress"));
}

}  // namespace

namespace {

TEST_F(Mechanics, ALetterCounterCountsOnlyItsTasksLetterAndAnEmptyLetterMatchesNothing) {
  auto& settings = GameSettings::Instance().QuestGameEventSettings;
  settings.Enabled = true;
  auto& logic = settings.Logic();
  // The task letters cover an empty one, one that is on the board and one that is not; both cells
  // below are hinted for each.
  for (const auto& [letter, expected] : std::vector<std::pair<std::string, int>>{{"", 0}, {"a", 1}, {"x", 0}}) {
    Corvane::Modules::Quests::QuestTaskInfo task;
    task.QuestType = "OpenXLetters";
    // The target stays above the highest expected count of 1, so no case completes the task.
    task.TargetCount = 5;
    task.LetterToFound = letter;
    logic.CurrentQuestTask(task);
    // The quest logic is shared by all three cases, so progress has to start again from zero for
    // each.
    logic.ResetTaskProgress();
    ASSERT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
    M::Quests::OpenXLettersCounterCrosswordMechanics counter(board);
    EXPECT_TRUE(counter.IsAvailable());
    counter.OnCharacterHinted(Cell(0, 1), {});  // the a of cat
    // The gap at (1,1) has no letter, and the task with an empty letter must not take that for a
    // match.
    counter.OnCharacterHinted(Cell(1, 1), {});  // an empty cell
    EXPECT_EQ(logic.TaskProgress(), expected) << "letter \"" << letter << "\"";
  }
  // The settings outlive this test, so the task is removed to keep it from reaching later ones.
  logic.CurrentQuestTask(std::nullopt);
}

}  // namespace
