/*
 * Builds a small playable scene in code and gives tests short calls to drive it. The constructor
 * registers four templates and a scene builder, then loads the scene; the builder hands the
 * templates to the two pools and sets the board and row pointers that the helpers rely on. A board
 * test makes a level with Level, puts it on the board with Show, then spells letters with Swipe or
 * opens them with Hint. A RecordingMechanics passed to Show logs the board's calls as strings, in
 * the order they arrive.
 */
#pragma once
// The board tests' fixture: a fresh engine with the language "en", a letter pool
// with a board-cell and a current-word-tile template, an effect pool with the
// letters' flight and landing effects, a board of 900 x 900 layout
// units and a current-word row, and levels built from word lists.
#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/effects/SimpleVfx.h"
#include "foundation/effects/VfxPool.h"
#include "game/CurrentWordCharacterController.h"
#include "game/CurrentWordController.h"
#include "game/GameCharactersPool.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"
#include "support/EngineFixture.h"

namespace board_tests {

using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::WordInfo;
using Corvane::Screens::Game::CurrentWordCharacterController;
using Corvane::Screens::Game::CurrentWordController;
using Corvane::Screens::Game::GameCharacter;
using Corvane::Screens::Game::GameCharactersPool;
using Corvane::Screens::Game::SelectWordResult;
using Corvane::Screens::Game::Crossword::CharacterState;
using Corvane::Screens::Game::Crossword::CrosswordCharacterController;
using Corvane::Screens::Game::Crossword::CrosswordController;

// One word of a test level: text, row, column, horizontal.
struct W {
  std::string word;
  // Zero-based cell of the first letter; the word runs right from it when horizontal, else down.
  // {"tea", 0, 2, false} takes (0,2), (1,2) and (2,2), and shares its t with cat.
  int row, column;
  bool horizontal;
};

// cat across the top row, cow down the left column, tea down the right one:
//   c a t
//   o . e
//   w . a
inline const std::vector<W> kCatCowTea = {{"cat", 0, 0, true}, {"cow", 0, 0, false}, {"tea", 0, 2, false}};

// Records what the board calls on a mechanic; `writesState` makes it write the state.
class RecordingMechanics : public Corvane::Screens::Game::Crossword::Mechanics::Base::BaseCrosswordMechanics {
 public:
  // Only a reference to calls is kept, so the recorder must outlive the mechanic.
  RecordingMechanics(CrosswordController* board, testing_support::Recorder& calls, bool available, bool writesState)
      : BaseCrosswordMechanics(board), calls_(calls), available_(available), writesState_(writesState) {}
  Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics GetCrosswordMechanics() const override {
    return Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::CoinWords;
  }
  bool IsAvailable() override { return available_; }
  bool ExistsAtLevel() const override { return true; }
  void OnCrosswordSetup() override {
    Subscribe();
    calls_("setup");
  }
  void OnCharacterHinted(CrosswordCharacterController& c, kiln::Tween) override { calls_("hinted " + c.Character()); }
  void OnCharacterFound(CrosswordCharacterController& c, kiln::Tween) override { calls_("found " + c.Character()); }
  void OnWordFound(const WordInfo& w, bool fromHint) override {
    // For cat this logs "word cat from hint" when fromHint is set, otherwise "word cat".
    calls_("word " + w.Word() + (fromHint ? " from hint" : ""));
  }
  void OnExtraWordFound(const std::string& w) override { calls_("extra " + w); }
  // Kept out of the log, so these updates do not disturb a test that compares the list of calls.
  void OnMechanicsUpdated(CrosswordCharacterController&) override {}
  bool SaveCrosswordState(const LevelInfo&, const std::vector<std::string>&) override {
    // Logged before the answer is given, so the call shows up whichever value writesState has.
    calls_("save");
    return writesState_;
  }
  void OnLevelComplete() override { calls_("complete"); }

 private:
  testing_support::Recorder& calls_;
  bool available_, writesState_;
};

// GoogleTest constructs the fixture anew for each test, so a test starts with its own scene, a
// board without a level and an empty row.
class BoardTest : public testing_support::EngineTest {
 protected:
  BoardTest() {
    Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName("en");
    kiln::Prefab* cellTemplate = &engine.Prefabs().Register("Tests/BoardCell", [](kiln::GameObject& root) {
      root.AddComponent<kiln::RectTransform>();
      auto* cell = root.AddComponent<CrosswordCharacterController>();
      // The letter sits on a child object, which leaves the cell's root free to take a landing
      // effect as a second child beside content.
      auto* content = kiln::GameObject::Create("content", &root.GetTransform());
      content->AddComponent<kiln::RectTransform>();
      cell->contentView = content;
      cell->characterText = content->AddComponent<kiln::RichTextLabel>();
    });
    kiln::Prefab* tileTemplate = &engine.Prefabs().Register("Tests/WordTile", [](kiln::GameObject& root) {
      root.AddComponent<kiln::RectTransform>();
      root.AddComponent<kiln::CanvasGroup>();
      auto* tile = root.AddComponent<CurrentWordCharacterController>();
      // Unlike a cell, the tile carries its label on the root and has no child object.
      tile->characterText = root.AddComponent<kiln::RichTextLabel>();
    });
    // The inner lambda copies type because the registered builder is kept after this call has
    // returned; the outer one is used only inside the constructor and may hold this.
    auto effect = [this](const std::string& path, Corvane::Views::VFX::VfxType type) {
      return &engine.Prefabs().Register(path, [type](kiln::GameObject& root) {
        root.AddComponent<kiln::RectTransform>();
        root.AddComponent<Corvane::Views::VFX::SimpleVfx>()->vfxType = type;
      });
    };
    kiln::Prefab* fly = effect("Tests/Fly", Corvane::Views::VFX::VfxType::GameCharacterFly);
    kiln::Prefab* accept = effect("Tests/Accept", Corvane::Views::VFX::VfxType::GameCharacterAccept);
    // The template pointers are constructor locals, so the stored builder captures them by value;
    // this is needed to fill in board and row.
    engine.Scenes().Register("Board", [=, this](kiln::Scene& scene) {
      // Both pools are created before the board and the row, so they already exist when those
      // controllers are added.
      scene.CreateObject("effects")->AddComponent<Corvane::Views::VFX::VfxPool>()->vfxPoolItems = {fly, accept};
      auto* pool = scene.CreateObject("pool")->AddComponent<GameCharactersPool>();
      pool->charactersPoolItems = {cellTemplate, tileTemplate};
      kiln::GameObject* boardObject = scene.CreateObject("board");
      auto* rect = boardObject->AddComponent<kiln::RectTransform>();
      rect->SetSizeDelta({900, 900});
      boardObject->AddComponent<kiln::GridLayoutGroup>();
      board = boardObject->AddComponent<CrosswordController>();
      kiln::GameObject* rowObject = scene.CreateObject("row");
      // Height 100 caps a tile's side. Up to six tiles keep it, since 600 / 6 = 100; from the
      // seventh on the width decides.
      rowObject->AddComponent<kiln::RectTransform>()->SetSizeDelta({600, 100});
      rowObject->AddComponent<kiln::GridLayoutGroup>();
      row = rowObject->AddComponent<CurrentWordController>();
    });
    // Running the builder is what sets board and row, so no helper may be used before this load.
    engine.Scenes().LoadScene("Board", kiln::LoadSceneMode::Additive);
    Frames(3);  // the pool's prefill jobs
  }

  // A level of that number and type with a rows x columns grid and those words.
  static std::shared_ptr<LevelInfo> Level(int levelId, int rows, int columns, const std::vector<W>& words,
                                          LevelInfo::LevelType type = LevelInfo::LevelType::Simple) {
    // Words go through JSON because WordInfo is built from a JSON object: cow becomes w "cow", p
    // [0, 0] with the row first, and h false.
    kiln::Json list = kiln::Json::array();
    for (const W& w : words) list.push_back({{"w", w.word}, {"p", {w.row, w.column}}, {"h", w.horizontal}});
    auto level = std::make_shared<LevelInfo>(levelId, type);
    // Rows come first here, as in the parameters; swapping them would go unnoticed on a square
    // grid.
    level->Size = {rows, columns};
    std::vector<WordInfo> infos;
    for (const auto& object : list) infos.emplace_back(object);
    level->UpdateLevelInfo(std::move(infos), {});
    return level;
  }

  bool Show(std::shared_ptr<LevelInfo> level,
            std::vector<CrosswordController::MechanicsPtr> mechanics = {}) {
    // The level must be on the board before Setup, which takes no level itself. The result is
    // Setup's own, so a test can assert on it.
    board->SetLevelInfo(std::move(level));
    return board->Setup(nullptr, std::move(mechanics), {});
  }

  // Neither the indexes nor the pointer is checked, so r and c must name a cell that holds a
  // letter.
  CrosswordCharacterController& Cell(int r, int c) { return *board->Cells()[r][c]; }
  // Returns the level's own entry, not a copy, so a change made through it is seen by the board.
  WordInfo& Word(int index) { return board->GetLevelInfo()->Words[index]; }

  // Opens a letter the way hints do.
  void Hint(CrosswordCharacterController& cell) {
    // The hint is entered on the board first; the board's and then the cell's animation follow.
    board->AddHint(cell, false, false);
    board->OnCellHintedAnimation(cell, true);
    cell.PlayShowHintAnimation(0, true);
  }

  void Swipe(const std::string& word) {
    // Splits by character, not by byte: "Дом" is six bytes in UTF-8 but must give three tiles.
    // Letters are added to those already in the row, so "c" and then "at" spell cat.
    for (const std::string& letter : kiln::Text::Characters(word)) row->AppendCharacter(letter);
  }

  // Both are set by the scene builder and belong to their scene objects; the fixture never deletes
  // them.
  CrosswordController* board = nullptr;
  CurrentWordController* row = nullptr;
};

}  // namespace board_tests
