/*
 * Builds a small scene in code for tests of the letter wheel and the current-word row, and drives
 * it with pointer input. The constructor registers the prefabs first, then wakes the character
 * pool and the audio controller, and last connects the row to the wheel. A swipe by word is turned
 * into wheel places, then into points, then into pointer events with a frame run after each.
 * Sounds played on the way end up as text in the fixture's shared record, where a test can compare
 * them.
 */
#include "game/GameUiFixture.h"

#include <algorithm>

#include "data/ActualLanguageProvider.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/EnumNames.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "game/CurrentWordCharacterController.h"
#include "game/GameCharactersPool.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/alphabet/AlphabetTemplates.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/BaseAudioActionController.h"
#include "support/GameScene.h"

namespace game_testing {

namespace {

using Corvane::Audio::AudioActionType;
using Corvane::Screens::Game::Alphabet::AlphabetTemplates;

constexpr const char* kTilePath = "Test/CurrentWordTile";
constexpr const char* kCellPath = "Test/BoardCell";

// Stands in for an audio source: Play writes the action's enum name, a colon and the index, so
// index 2 ends in ":2". Without a recorder it does nothing.
class SoundRecorder : public Corvane::Audio::BaseAudioActionController {
 public:
  testing_support::Recorder* recorder = nullptr;
  void Play(int index) override {
    if (recorder) (*recorder)(std::string(kiln::EnumName(audioActionType)) + ":" + std::to_string(index));
  }
  void Stop() override {}
};

// Neither the image nor the label is a raycast target, so a tile lying over the wheel does not
// catch the pointer.
void BuildTile(kiln::GameObject& root) {
  auto* rect = root.AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta({100, 100});
  root.AddComponent<kiln::CanvasGroup>();
  auto* image = root.AddComponent<kiln::Image>();
  image->raycastTarget = false;
  auto* label = kiln::CreateUIObject("Label", rect)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  auto* tile = root.AddComponent<Corvane::Screens::Game::CurrentWordCharacterController>();
  tile->backgroundImage = image;
  tile->characterText = label;
}

// The text sits on the content child, so switching contentView off hides the letter while the
// cell's root stays active.
void BuildCell(kiln::GameObject& root) {
  root.AddComponent<kiln::RectTransform>();
  auto* cell = root.AddComponent<Corvane::Screens::Game::Crossword::CrosswordCharacterController>();
  auto* content = kiln::CreateUIObject("Content", &root.GetTransform());
  cell->contentView = &content->GetGameObject();
  cell->characterText = content->GetGameObject().AddComponent<kiln::RichTextLabel>();
}

}  // namespace

// The constructor adds one recorder for each type listed here; an action outside the list gets no
// source from this fixture and leaves no entry.
const std::vector<AudioActionType>& GameUiTest::RecordedSounds() {
  static const std::vector<AudioActionType> types = {
      AudioActionType::SelectCharacter, AudioActionType::WordSuccessFly, AudioActionType::WordFailed,
      AudioActionType::WordBonus, AudioActionType::WordAlreadyFound};
  return types;
}

GameUiTest::GameUiTest() {
  testing_support::GameScene::AddLocalization("en");
  kiln::Screen::Set(1080, 1920, 0);
  kiln::Input::Reset();
  testing_support::GameScene::AddEventSystem();
  canvas = testing_support::GameScene::AddCanvas("Canvas", false);
  auto* canvasRect = kiln::GetRectTransform(canvas->GetGameObject());

  // Registration has to precede the Load calls below, which look the prefabs up by the same paths.
  AlphabetTemplates::Register(engine.Prefabs());
  engine.Prefabs().Register(kTilePath, &BuildTile);
  engine.Prefabs().Register(kCellPath, &BuildCell);

  // Scene values go in before the pool and the audio controller wake up.
  auto* poolObject = kiln::GameObject::Create("CharactersPool");
  poolObject->SetActive(false);
  auto* pool = poolObject->AddComponent<Corvane::Screens::Game::GameCharactersPool>();
  pool->charactersPoolItems = {engine.Prefabs().Load(AlphabetTemplates::kCharacterPath),
                               engine.Prefabs().Load(kTilePath), engine.Prefabs().Load(kCellPath)};
  poolObject->SetActive(true);

  auto* audioObject = kiln::GameObject::Create("Audio");
  audioObject->SetActive(false);
  auto* audio = audioObject->AddComponent<Corvane::Audio::AudioController>();
  for (AudioActionType type : RecordedSounds()) {
    auto* recorder = audioObject->AddComponent<SoundRecorder>();
    recorder->audioActionType = type;
    recorder->recorder = &sounds;
    audio->actionAudioSources.emplace_back(recorder);
  }
  audioObject->SetActive(true);

  auto* rowRect = kiln::CreateUIObject("CurrentWord", canvasRect);
  rowRect->SetSizeDelta({900, 120});
  rowRect->SetAnchoredPosition({0, 500});
  rowRect->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  currentWord = rowRect->GetGameObject().AddComponent<CurrentWordController>();

  // The row is made before the wheel because the wheel is handed its pointer before being switched
  // on.
  auto* wheelObject = engine.Prefabs().Load(AlphabetTemplates::kWheelPath)->Instantiate(canvasRect, false);
  wheel = wheelObject->GetComponent<GameAlphabetController>();
  wheel->currentWordController = currentWord;
  wheelObject->SetActive(true);
}

// Input and screen size are global state that outlives the fixture, so a test that changed them
// would otherwise affect the next one.
GameUiTest::~GameUiTest() {
  kiln::Input::Reset();
  kiln::Screen::Set(1080, 1920, 0);
}

void GameUiTest::Down(kiln::Vector2 p) {
  kiln::Input::PointerDown(p);
  Frames(1);
}
void GameUiTest::Move(kiln::Vector2 p) {
  kiln::Input::PointerMove(p);
  Frames(1);
}
void GameUiTest::Up(kiln::Vector2 p) {
  kiln::Input::PointerUp(p);
  Frames(1);
}

// Reads the letter's position at the time of the call. The index is not checked and must be below
// the number of letters on the wheel.
kiln::Vector2 GameUiTest::LetterPoint(int index) const {
  return wheel->Characters()[static_cast<size_t>(index)]->RectTransform()->Position().XY();
}

// Places {2, 0, 1} give a press at 2, moves to 0 and 1 and a release at 1, four frames in all. A
// single place is a press and release on the same letter.
void GameUiTest::SwipePlaces(const std::vector<int>& places) {
  if (places.empty()) return;
  Down(LetterPoint(places.front()));
  for (size_t i = 1; i < places.size(); ++i) Move(LetterPoint(places[i]));
  Up(LetterPoint(places.back()));
}

// A word the wheel cannot spell is recorded as a non-fatal failure, so the calling test runs on
// without any pointer input having been sent.
void GameUiTest::SwipeWord(const std::string& word) {
  auto places = wheel->WordPlaces(word);
  if (!places) {
    ADD_FAILURE() << "the wheel cannot spell " << word;
    return;
  }
  SwipePlaces(*places);
}

}  // namespace game_testing
