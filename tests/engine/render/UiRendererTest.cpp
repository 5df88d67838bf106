#include "engine/render/UiRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/media/SkeletonGraphic.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UILineRenderer.h"
#include "engine/ui/UiFixture.h"

namespace {

using kiln::Color;
using kiln::Vector2;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The 1080 x 1920 screen drawn at a quarter of its size: screen point (x, y) lands on
// buffer pixel (x / 4, (1920 - y) / 4).
class UiRendererTest : public ui_testing::UiTest {
 protected:
  UiRendererTest() : frame(270, 480), renderer(frame.Renderer()) { renderer.background = Color::Black(); }

  kiln::Image* Box(const std::string& name, Vector2 center, Vector2 size, Color color,
                   kiln::Transform* parent = nullptr) {
    auto* rt = MakeImage(name, center, size, parent, false);
    auto* image = rt->GetGameObject().GetComponent<kiln::Image>();
    image->SetColor(color);
    return image;
  }
  Color At(Vector2 screen) {
    return frame.At(static_cast<int>(screen.x / 4), static_cast<int>((1920 - screen.y) / 4));
  }
  bool Draw() { return renderer.Render(); }

  kiln::SoftwareCanvas frame;
  kiln::UiRenderer renderer;
};

TEST_F(UiRendererTest, AnImageDrawsItsColourOverItsRectOnly) {
  Box("Cell", {540, 960}, {200, 200}, kRed);
  Draw();
  EXPECT_EQ(At({540, 960}), kRed);
  EXPECT_EQ(At({540, 1200}), Color::Black());
}

TEST_F(UiRendererTest, ChildrenDrawOverParentsAndInactiveObjectsDrawNothing) {
  auto* parent = Box("Panel", {540, 960}, {400, 400}, kRed);
  auto* child = Box("Button", {200, 200}, {100, 100}, kBlue, &parent->GetTransform());
  Draw();
  EXPECT_EQ(At({540, 960}), kBlue);  // the child's centre, (340 + 200, 760 + 200)
  child->GetGameObject().SetActive(false);
  Draw();
  EXPECT_EQ(At({540, 960}), kRed);
}

TEST_F(UiRendererTest, ACanvasGroupFadesEverythingBelowIt) {
  auto* panel = Box("Panel", {540, 960}, {400, 400}, Color::White());
  panel->GetGameObject().AddComponent<kiln::CanvasGroup>()->alpha = 0.5f;
  Draw();
  EXPECT_NEAR(At({540, 960}).r, 0.5f, 0.02f);
}

TEST_F(UiRendererTest, AMaskClipsItsChildrenToItsRect) {
  auto* viewport = Box("Viewport", {540, 960}, {200, 200}, kRed);
  viewport->GetGameObject().AddComponent<kiln::Mask>()->showMaskGraphic = false;
  Box("Content", {100, 100}, {800, 100}, kBlue, &viewport->GetTransform());
  Draw();
  EXPECT_EQ(At({540, 960}), kBlue);
  EXPECT_EQ(At({800, 960}), Color::Black());  // the content runs past the mask
}

TEST_F(UiRendererTest, AHigherSortingOrderDrawsOverWhicheverCanvasCameFirst) {
  auto* top = MakeCanvas("Dialogs", 10);
  auto* under = MakeCanvas("Screens", 0);
  Box("Dim", {540, 960}, {1080, 1920}, Color{0, 0, 0, 0.5f}, &top->GetTransform());
  Box("Cell", {540, 960}, {200, 200}, Color::White(), &under->GetTransform());
  Draw();
  EXPECT_NEAR(At({540, 960}).r, 0.5f, 0.02f);  // dimmed, not white
}

TEST_F(UiRendererTest, ALabelDrawsItsTextInsideItsRect) {
  auto* rt = kiln::CreateUIObject("Title", &canvas->GetTransform());
  rt->SetSizeDelta({800, 200});
  rt->SetAnchoredPosition({0, 0});
  auto* label = rt->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetText("<b>WORD</b>");
  label->SetFontSize(120);
  label->SetAlignment(kiln::TextAlignment::Center);
  Draw();
  int lit = 0;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x)
      if (frame.At(x, y).r > 0.5f) {
        ++lit;
        EXPECT_GE(x, (540 - 400) / 4 - 1);
        EXPECT_LE(x, (540 + 400) / 4 + 1);
      }
  EXPECT_GT(lit, 50);
}

TEST_F(UiRendererTest, AnUnchangedFrameIsNotDrawnAgainAndALabelTextIsRenderedOnce) {
  auto* cell = Box("Cell", {540, 960}, {200, 200}, kRed);
  auto* rt = kiln::CreateUIObject("Title", &canvas->GetTransform());
  rt->SetSizeDelta({800, 200});
  auto* label = rt->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetText("Level 1");
  label->SetFontSize(80);
  EXPECT_TRUE(Draw());
  EXPECT_FALSE(Draw());
  Frames(3);
  EXPECT_FALSE(Draw());
  // A fade or a new colour tints the same text texture.
  label->SetColor({1, 1, 1, 0.5f});
  EXPECT_TRUE(Draw());
  cell->SetColor(kBlue);
  EXPECT_TRUE(Draw());
  EXPECT_EQ(At({540, 960}), kBlue);
  if (renderer.LabelRenders() == 0) GTEST_SKIP() << "no font on this machine";
  EXPECT_EQ(renderer.LabelRenders(), 1u);
  label->SetText("Level 2");
  EXPECT_TRUE(Draw());
  EXPECT_EQ(renderer.LabelRenders(), 2u);
  // The picture was lost elsewhere: drawn again although nothing changed.
  renderer.Invalidate();
  EXPECT_TRUE(Draw());
  EXPECT_EQ(renderer.LabelRenders(), 2u);
}

TEST_F(UiRendererTest, AScreenWideSkeletonIsASheetInItsColourToTheCorners) {
  auto* rt = kiln::CreateUIObject("Curtain", &canvas->GetTransform());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  rt->GetGameObject().AddComponent<kiln::SkeletonGraphic>()->SetColor(kBlue);
  Draw();
  EXPECT_EQ(At({2, 2}), kBlue);
  EXPECT_EQ(At({1078, 1918}), kBlue);
  EXPECT_EQ(At({540, 960}), kBlue);
}

TEST_F(UiRendererTest, AShapeTurnedOffTheAxesKeepsItsRoundness) {
  // A disc turned by 30 degrees stays a disc: a point inside its square but beyond its
  // radius, toward a corner of the turned square, stays bare.
  auto* disc = Box("Disc", {300, 960}, {200, 200}, kRed);
  disc->SetSprite(kiln::Sprite::Create("circle", 64, 64));
  disc->GetTransform().SetLocalEulerAngles({0, 0, 30});
  // A panel turned by 45 degrees has its corner pointing up, rounded: a point just
  // short of where a sharp corner would reach stays bare, its middle is filled.
  auto* panel = Box("Panel", {800, 960}, {200, 200}, kBlue);
  panel->GetTransform().SetLocalEulerAngles({0, 0, 45});
  Draw();
  EXPECT_EQ(At({300, 960}), kRed);
  const float toCorner = (30 + 45) * 3.14159265f / 180;
  EXPECT_EQ(At({300 + 130 * std::cos(toCorner), 960 + 130 * std::sin(toCorner)}), Color::Black());
  EXPECT_EQ(At({300 + 90 * std::cos(toCorner), 960 + 90 * std::sin(toCorner)}), kRed);
  EXPECT_EQ(At({800, 960}), kBlue);
  EXPECT_EQ(At({800, 960 + 120}), kBlue);
  EXPECT_EQ(At({800, 960 + 136}), Color::Black());
}

// A screen whose first picture is an opaque sprite over all of it is not cleared first;
// one that leaves a strip, or shows what lies below, still is.
TEST_F(UiRendererTest, AnOpaqueBackgroundOverTheWholeScreenLeavesNothingOfTheLastFrame) {
  auto* red = Box("Red", {540, 960}, {1080, 1920}, kRed);
  Draw();
  red->GetGameObject().SetActive(false);
  auto* back = MakeImage("Background", {540, 960}, {1080, 1920}, nullptr, false);
  auto* image = back->GetGameObject().GetComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create("Sprites/UI/bg_chapter_0", 8, 256));
  image->SetColor(Color::White());
  Draw();
  const Color opaque = At({540, 960});
  EXPECT_EQ(opaque.a, 1);
  EXPECT_NE(opaque, kRed);
  for (Vector2 corner : {Vector2{2, 2}, Vector2{1078, 2}, Vector2{2, 1918}, Vector2{1078, 1918}}) {
    EXPECT_EQ(At(corner).a, 1);
    EXPECT_NE(At(corner), kRed) << "the sprite covers the last frame at " << corner.x << ", " << corner.y;
  }

  back->SetSizeDelta({1040, 1920});  // 40 units short: a strip of 20 on either side
  Draw();
  EXPECT_EQ(At({4, 960}), Color::Black());
  EXPECT_EQ(At({1076, 960}), Color::Black());

  back->SetSizeDelta({1080, 1920});
  image->SetColor({1, 1, 1, 0.5f});  // half seen through, over the cleared screen
  Draw();
  const Color half = At({540, 960});
  EXPECT_NEAR(half.r, opaque.r / 2, 0.02f);
  EXPECT_NEAR(half.g, opaque.g / 2, 0.02f);
  EXPECT_NEAR(half.b, opaque.b / 2, 0.02f);
}

// On the software back end a frame that changed a little is drawn over the last one
// only where it changed: every pixel must come out as a frame drawn whole would have
// it, whatever changed (a shape moved, a text, a stroke, something hidden or added, a
// colour, content under a mask), over a stretched background, a sliced and a tinted
// sprite, at a scale that puts edges between pixels.
class PartialFrameTest : public ui_testing::UiTest {};

TEST_F(PartialFrameTest, AFrameDrawnOnlyWhereItChangedMatchesOneDrawnWhole) {
  auto image = [&](const std::string& name, Vector2 center, Vector2 size, Color color, const std::string& sprite = "",
                   kiln::Transform* parent = nullptr) {
    auto* rt = MakeImage(name, center, size, parent, false);
    auto* im = rt->GetGameObject().GetComponent<kiln::Image>();
    im->SetColor(color);
    if (!sprite.empty()) im->SetSprite(kiln::Sprite::Create(sprite, 64, 64));
    return im;
  };
  image("Background", {540, 960}, {1080, 1920}, Color::White(), "Sprites/UI/bg_chapter_0");
  auto* sliced = image("Sliced", {540, 1400}, {801, 203}, {0.6f, 0.9f, 0.6f, 1}, "Sprites/UI/nav_home");
  sliced->type = kiln::Image::Type::Sliced;
  auto slicedSprite = kiln::Sprite::Create("Sprites/UI/nav_home", 64, 64);
  slicedSprite->border = {20, 20, 20, 20};
  sliced->SetSprite(slicedSprite);
  auto* tinted = image("Tinted", {250, 1000}, {211, 187}, {1, 0.4f, 0.3f, 0.8f}, "Sprites/UI/nav_home");
  auto* panel = image("Panel", {760, 1000}, {333, 251}, {0.95f, 0.9f, 0.8f, 0.9f});
  auto* disc = image("Disc", {540, 600}, {157, 157}, {0.9f, 0.3f, 0.2f, 0.8f}, "circle");
  auto move = [](kiln::Image* im, Vector2 by) {
    auto* at = static_cast<kiln::RectTransform*>(&im->GetTransform());
    at->SetAnchoredPosition(at->AnchoredPosition() + by);
  };
  auto* rt = kiln::CreateUIObject("Line", &canvas->GetTransform());
  auto* line = rt->GetGameObject().AddComponent<kiln::UILineRenderer>();
  line->SetPoints({{-400, -700}, {-100, -500}, {200, -750}});
  line->lineThickness = 19;
  line->SetColor({0.1f, 0.2f, 0.9f, 0.7f});
  auto* labelRt = kiln::CreateUIObject("Title", &canvas->GetTransform());
  labelRt->SetSizeDelta({800, 150});
  labelRt->SetAnchoredPosition({0, 700});
  auto* label = labelRt->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetText("Level 1");
  label->SetFontSize(70);
  auto* viewport = image("Viewport", {540, 250}, {500, 120}, Color::White());
  viewport->GetGameObject().AddComponent<kiln::Mask>()->showMaskGraphic = true;
  auto* content = image("Content", {250, 60}, {1000, 60}, {0.8f, 0.2f, 0.6f, 1}, "", &viewport->GetTransform());

  kiln::SoftwareCanvas kept(360, 640), whole(360, 640);
  kiln::UiRenderer over(kept.Renderer()), fresh(whole.Renderer());
  ASSERT_TRUE(over.Render());
  const long long all = 360LL * 640;
  EXPECT_EQ(over.LastDrawnPixels(), all);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a disc moved", [&] { move(disc, {37, 11}); }},
      {"a new text", [&] { label->SetText("Level 12"); }},
      {"a stroke bent", [&] { line->SetPoints({{-400, -700}, {-100, -500}, {250, -640}}); }},
      {"a sprite hidden", [&] { tinted->GetGameObject().SetActive(false); }},
      {"a box added", [&] { image("Added", {900, 300}, {97, 61}, {0.2f, 0.9f, 0.4f, 0.6f}); }},
      {"a sliced sprite recoloured", [&] { sliced->SetColor({0.9f, 0.5f, 0.9f, 1}); }},
      {"content moved under its mask", [&] { move(content, {-45, 0}); }},
      {"two far apart", [&] {
         panel->SetColor({0.3f, 0.5f, 0.9f, 0.7f});
         move(disc, {0, -40});
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    ASSERT_TRUE(over.Render()) << what;
    EXPECT_LT(over.LastDrawnPixels(), all / 2) << what << ": drawn over a part only";
    fresh.Invalidate();
    ASSERT_TRUE(fresh.Render());
    const kiln::PixelBuffer a = kept.Picture(), b = whole.Picture();
    int worst = 0, at = -1;
    for (size_t i = 0; i < static_cast<size_t>(all) * 4; ++i) {
      const int d = std::abs(a.Data()[i] - b.Data()[i]);
      if (d > worst) {
        worst = d;
        at = static_cast<int>(i / 4);
      }
    }
    EXPECT_EQ(worst, 0) << what << ": pixel " << at % 360 << ", " << at / 360 << " differs by " << worst;
  }
  EXPECT_FALSE(over.Render()) << "nothing changed";
  EXPECT_EQ(over.LastDrawnPixels(), 0);
}

// Full size, where a panel can be larger than the textures kept for shapes.
class FullSizeRendererTest : public ui_testing::UiTest {
 protected:
  FullSizeRendererTest() : frame(1080, 1920), renderer(frame.Renderer()) { renderer.background = Color::Black(); }
  kiln::SoftwareCanvas frame;
  kiln::UiRenderer renderer;
};

TEST_F(FullSizeRendererTest, APanelTooLargeForAShapeTextureHasTheSameCornersAsASmallerOne) {
  // Both have the largest corner radius; the first fits a shape texture, the second
  // (1,100 pixels tall) is drawn from its corners and filled rectangles.
  auto* small = MakeImage("Small", {270, 960}, {500, 1000}, nullptr, false);
  auto* large = MakeImage("Large", {810, 960}, {500, 1100}, nullptr, false);
  for (auto* rt : {small, large}) rt->GetGameObject().GetComponent<kiln::Image>()->SetColor(kRed);
  renderer.Render();
  // Pixel rects: the small one from (20, 460), the large one from (560, 410).
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(frame.At(20 + x, 460 + y), frame.At(560 + x, 410 + y)) << "top-left corner at " << x << ", " << y;
      ASSERT_EQ(frame.At(519 - x, 1459 - y), frame.At(1059 - x, 1509 - y)) << "bottom-right corner at " << x << ", " << y;
    }
  EXPECT_EQ(frame.At(560, 410), Color::Black());  // the rounded-off corner
  EXPECT_EQ(frame.At(560, 960), kRed);            // its left edge, full to the pixel
  EXPECT_EQ(frame.At(559, 960), Color::Black());
  EXPECT_EQ(frame.At(810, 410), kRed);  // its top edge
  EXPECT_EQ(frame.At(810, 409), Color::Black());
  EXPECT_EQ(frame.At(810, 960), kRed);
}

TEST_F(FullSizeRendererTest, ASquareBarOnWholePixelsFillsExactlyItsRowsOpaqueOrBlended) {
  // Spanning the width, both keep square corners.
  auto* bar = MakeImage("Bar", {540, 110}, {1080, 220}, nullptr, false);
  bar->GetGameObject().GetComponent<kiln::Image>()->SetColor(kBlue);
  auto* dimmer = MakeImage("Dimmer", {540, 1500}, {1080, 100}, nullptr, false);
  dimmer->GetGameObject().GetComponent<kiln::Image>()->SetColor({1, 1, 1, 0.5f});
  renderer.Render();
  EXPECT_EQ(frame.At(0, 1919), kBlue);
  EXPECT_EQ(frame.At(1079, 1700), kBlue);
  EXPECT_EQ(frame.At(540, 1699), Color::Black());
  EXPECT_NEAR(frame.At(0, 370).r, 0.5f, 0.02f);
  EXPECT_NEAR(frame.At(1079, 469).g, 0.5f, 0.02f);
  EXPECT_EQ(frame.At(540, 369), Color::Black());
  EXPECT_EQ(frame.At(540, 470), Color::Black());
}

}  // namespace
