// The game screen drawn on the software back end frame after frame, each frame over the
// last where it changed, against the same frames drawn whole: mid-swipe, as the finger
// reaches a second letter and lets go, and as a word is found and its letters fly to
// the board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiRenderer.h"
#include "game/crossword/CrosswordController.h"
#include "support/GameScreenScene.h"

namespace {

class GameScreenDrawingTest : public testing::Test {
 protected:
  GameScreenDrawingTest() : kept(540, 960), whole(540, 960), over(kept.Renderer()), fresh(whole.Renderer()) {}

  // Draws the next frame both ways; the first pixel that differs, or "".
  std::string Frame() {
    scene.engine.Tick(1.0f / 60.0f);
    const bool drawn = over.Render();
    fresh.Invalidate();
    fresh.Render();
    if (drawn) {
      ++frames;
      drawnPixels += over.LastDrawnPixels();
    }
    const kiln::PixelBuffer a = kept.Picture(), b = whole.Picture();
    for (int i = 0; i < a.Width() * a.Height() * 4; ++i)
      if (a.Data()[i] != b.Data()[i])
        return "pixel " + std::to_string(i / 4 % a.Width()) + ", " + std::to_string(i / 4 / a.Width()) + " differs by " +
               std::to_string(std::abs(a.Data()[i] - b.Data()[i]));
    return "";
  }

  testing_support::GameScreenScene scene;
  kiln::SoftwareCanvas kept, whole;
  kiln::UiRenderer over, fresh;
  long long frames = 0, drawnPixels = 0;
};

TEST_F(GameScreenDrawingTest, ASwipeDrawnWhereItChangedLooksAsDrawnWhole) {
  ASSERT_TRUE(over.Render());
  const kiln::Vector2 a = scene.Letter(0), b = scene.Letter(1);
  kiln::Input::PointerDown(a);
  for (int frame = 1; frame <= 30; ++frame) {
    const float t = static_cast<float>(frame) / 20;  // past the second letter by the end
    kiln::Input::PointerMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    ASSERT_EQ(Frame(), "") << "mid-swipe frame " << frame;
  }
  kiln::Input::PointerUp(b);
  for (int frame = 1; frame <= 60; ++frame) ASSERT_EQ(Frame(), "") << "frame " << frame << " after letting go";
  ASSERT_GT(frames, 20);
  EXPECT_LT(drawnPixels / frames, 540LL * 960 / 2) << "a swipe draws a part of the screen";
}

TEST_F(GameScreenDrawingTest, AWordFoundAndItsLettersFlyingToTheBoardLookAsDrawnWhole) {
  ASSERT_TRUE(over.Render());
  // The wheel's letters of the level's first word, each letter used once.
  const auto& wheel = scene.wheel->Characters();
  std::vector<bool> used(wheel.size(), false);
  std::vector<kiln::Vector2> path;
  for (const std::string& letter : scene.level->Words.front().Letters())
    for (size_t i = 0; i < wheel.size(); ++i)
      if (!used[i] && wheel[i]->Character() == letter) {
        used[i] = true;
        path.push_back(scene.Letter(i));
        break;
      }
  ASSERT_EQ(path.size(), scene.level->Words.front().Letters().size()) << "the word's letters are on the wheel";
  kiln::Input::PointerDown(path.front());
  for (size_t k = 1; k < path.size(); ++k)
    for (int step = 1; step <= 6; ++step) {
      const float t = static_cast<float>(step) / 6;
      kiln::Input::PointerMove(path[k - 1] + (path[k] - path[k - 1]) * t);
      ASSERT_EQ(Frame(), "") << "swiping to letter " << k << ", step " << step;
    }
  kiln::Input::PointerUp(path.back());
  for (int frame = 1; frame <= 120; ++frame) ASSERT_EQ(Frame(), "") << "frame " << frame << " after the word";
  EXPECT_EQ(scene.screen->crosswordController->AlreadyFoundWords().size(), 1u) << "the word was found";
}

}  // namespace
