#pragma once
// The game screen's templates: the screen itself (background, header with the daily
// header and the roulette button, the board, the level statistics, the current-word
// row, the letter wheel with the shuffle, dictionary and cauldron buttons, and the
// cell-pick lock above everything), the board cell and the current-word tile; and
// the letter pool the game scene holds for them; the hint buttons, the firefly
// panel, the mechanics' marks on the cell and the board's effects with their pool. Layout values live with these
// builders, in canvas units of a 1080 x 1920 reference screen.
#include "engine/Prefab.h"

namespace kiln {
class Scene;
}

namespace Corvane::Screens::Game {

class GameScreenTemplate {
 public:
  static constexpr const char* Path = "Screens/GameScreen";
  static constexpr const char* kCellPath = "Game/CrosswordCharacter";
  static constexpr const char* kTilePath = "Game/CurrentWordCharacter";
  static constexpr const char* kTarotStrikePath = "Vfx/CrosswordMechanicsTarotCardStrike";
  static constexpr const char* kMidasStrikePath = "Vfx/CrosswordMechanicsCoinMidasStrike";
  static constexpr const char* kCurseStrikePath = "Vfx/CrosswordMechanicsCursedWordStrike";
  static constexpr const char* kRocketPath = "Vfx/GameHintRocket";
  static constexpr const char* kFireflyPath = "Vfx/GameHintFirefly";
  static constexpr const char* kWandPath = "Vfx/GameHintWand";
  static constexpr const char* kLightningPath = "Vfx/GameHintLighting";

  static constexpr float kHeaderHeight = 200;
  static constexpr float kStatisticsHeight = 70;
  static constexpr float kCurrentWordHeight = 130;
  static constexpr float kCurrentWordWidth = 900;
  static constexpr float kWheelAreaHeight = 680;
  static constexpr float kButtonSize = 150;

  // Registers the screen, the cell, the tile and the wheel's templates (again
  // replaces them).
  static void Register(kiln::PrefabRegistry& registry);
  // The letter pool of the game scene, over the registered letter templates.
  static void BuildCharactersPool(kiln::Scene& scene);
  // The board effects' pool of the game scene (called with the letter pool).
  static void BuildEffectsPool(kiln::Scene& scene);

  static void Build(kiln::GameObject& root);
  static void BuildCell(kiln::GameObject& root);
  static void BuildTile(kiln::GameObject& root);
};

}  // namespace Corvane::Screens::Game
