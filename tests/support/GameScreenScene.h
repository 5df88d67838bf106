#pragma once
// The game screen open on a seven-letter level in a fresh engine with its own data
// directory and the built-in configs, as the screen benchmarks and the drawing tests
// of the game screen use it. Throws when any part cannot be built.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/LevelInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenController.h"
#include "game/GameScreenTemplate.h"
#include "game/alphabet/GameAlphabetCharacterController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "shell/screens/ScreensRouter.h"
#include "support/GameScene.h"
#include "support/ScratchDirectory.h"

namespace testing_support {

// The first main level of the language whose wheel has `letters` letters.
inline std::shared_ptr<Corvane::Models::Data::LevelInfo> LevelWithLetters(size_t letters) {
  for (int id = 0; id < 2000; ++id) {
    using Corvane::Models::Data::LevelInfo;
    auto level = std::make_shared<LevelInfo>(id, LevelInfo::LevelType::Simple);
    if (level->Characters.size() == letters) return level;
  }
  return nullptr;
}

struct GameScreenScene {
  GameScreenScene() {
    kiln::Log::SetEcho(false);
    // Nothing an earlier scene's engine left may answer for this one.
    testing_support::GameScene::ReleaseSharedState();
    kiln::Input::Reset();
    // The board writes its unfinished crossword; keep it off the player's data.
    engine.OpenStorage(dir.Path().string());
    kiln::Screen::Set(1080, 1920, 0);
    testing_support::GameScene::AddLocalization("en");
    testing_support::GameScene::AddEventSystem();
    testing_support::GameScene::AddDialogs(engine);
    Corvane::Screens::Game::GameScreenTemplate::Register(engine.Prefabs());
    engine.Scenes().Register(
        "Game", [](kiln::Scene& scene) { Corvane::Screens::Game::GameScreenTemplate::BuildCharactersPool(scene); });
    engine.Scenes().LoadScene("Game", kiln::LoadSceneMode::Additive);
    engine.RunFrames(60);
    canvas = testing_support::GameScene::AddCanvas("GameCanvas", true);
    level = LevelWithLetters(7);
    if (!level) throw std::runtime_error("no seven-letter level in the built-in pack" + FirstError());
    Corvane::Screens::ScreensRouter::LevelInfo = level;
    object = kiln::Instantiate(*engine.Prefabs().Load(Corvane::Screens::Game::GameScreenTemplate::Path),
                               &canvas->GetTransform(), false);
    screen = object ? object->GetComponent<Corvane::Screens::Game::GameScreenController>() : nullptr;
    if (!screen) throw std::runtime_error("the game screen template built no game screen");
    screen->Open();
    screen->BeforeShow();
    screen->Show();
    engine.RunFrames(240);
    if (!screen->IsScreenOpened() || !object->ActiveInHierarchy())
      throw std::runtime_error("the game screen did not open");
    wheel = kiln::FindObjectOfType<Corvane::Screens::Game::Alphabet::GameAlphabetController>();
    if (!wheel || wheel->Characters().size() < 2) throw std::runtime_error("no letter wheel on the game screen");
  }
  ~GameScreenScene() {
    Corvane::Screens::ScreensRouter::LevelInfo = nullptr;
    testing_support::GameScene::ReleaseSharedState();
    kiln::Input::Reset();
  }
  // The first error logged while building, to say why it failed.
  std::string FirstError() const {
    for (const auto& e : log.Entries())
      if (e.level == kiln::LogLevel::Error) return ": " + e.message;
    return "";
  }
  // The level opened again, as the router opens the game screen: closed and opened,
  // so its opening animations start over.
  void Reopen() {
    screen->BeforeHide();
    screen->Hide();
    screen->Close();
    screen->Open();
    screen->BeforeShow();
    screen->Show();
  }
  kiln::Vector2 Letter(size_t i) const { return wheel->Characters()[i]->RectTransform()->Position().XY(); }

  kiln::LogCapture log;
  // Declared before the engine that stores there, so it goes after it.
  kiln::testing::ScratchDirectory dir;
  kiln::Engine engine;
  kiln::Canvas* canvas = nullptr;
  std::shared_ptr<Corvane::Models::Data::LevelInfo> level;
  kiln::GameObject* object = nullptr;
  Corvane::Screens::Game::GameScreenController* screen = nullptr;
  Corvane::Screens::Game::Alphabet::GameAlphabetController* wheel = nullptr;
};

}  // namespace testing_support
