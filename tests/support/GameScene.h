#pragma once
// The pieces of a game scene that the screen benchmarks and the screen test fixtures
// all stand on, built one way: the localization, the screen, the event system, the
// dialogs with their manager and a root canvas. Nothing here uses the test
// framework, so the benchmarks build the same scene.
#include <string>

#include "engine/Engine.h"

namespace kiln {
class Canvas;
}
namespace Corvane::Dialogs {
class DialogsManager;
}

namespace testing_support {

struct GameScene {
  // Forgets what outlives an engine: the settings registry, the singletons and the
  // cached level pack, so the next scene builds its own configs.
  static void ReleaseSharedState();
  // The built-in language tables with `language` as the player's language.
  static void AddLocalization(const std::string& language);
  static void AddEventSystem();
  // The dialog templates registered and their manager awake with all of them.
  static Corvane::Dialogs::DialogsManager* AddDialogs(kiln::Engine& engine);
  // A root canvas fitted to the screen that takes pointer input, scaled from the
  // reference resolution when `scaled`.
  static kiln::Canvas* AddCanvas(const std::string& name, bool scaled);
};

}  // namespace testing_support
