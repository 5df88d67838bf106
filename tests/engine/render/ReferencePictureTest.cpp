// Fixed scenes drawn on the software back end and compared with stored reference
// pictures (tests/engine/render/references/<scene>.png), so a change of the renderer
// that moves, loses or recolours a shape fails. A deliberate change of the pictures
// is stored by running this test with RUNELEAF_UPDATE_REFERENCES=1 and looking at
// the new files before committing them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Files.h"
#include "engine/render/PngFile.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UILineRenderer.h"
#include "engine/ui/UiFixture.h"

namespace {

namespace fs = std::filesystem;
using kiln::Color;
using kiln::Vector2;

// A channel may differ by this much (of 255) at any pixel: room for rounding, none
// for a shape that moved or changed colour.
constexpr int kTolerance = 24;
// Pixels over the tolerance allowed, out of the whole picture (smoothed edges that
// land a little differently).
constexpr double kStrayShare = 0.002;

fs::path References() { return fs::path(RUNELEAF_ASSETS_DIR).parent_path() / "tests/engine/render/references"; }

class ReferencePictureTest : public ui_testing::UiTest {
 protected:
  kiln::Image* Box(const std::string& name, Vector2 center, Vector2 size, Color color,
                   kiln::Transform* parent = nullptr, const std::string& sprite = "") {
    auto* rt = MakeImage(name, center, size, parent, false);
    auto* image = rt->GetGameObject().GetComponent<kiln::Image>();
    image->SetColor(color);
    if (!sprite.empty()) image->SetSprite(kiln::Sprite::Create(sprite, 64, 64));
    return image;
  }
  kiln::RichTextLabel* Label(const std::string& text, Vector2 center, float size, kiln::FontStyles style,
                             Color color = Color::White()) {
    auto* rt = kiln::CreateUIObject("Label", &canvas->GetTransform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta({1000, size * 1.6f});
    rt->SetAnchoredPosition(center);
    auto* label = rt->GetGameObject().AddComponent<kiln::RichTextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(color);
    label->SetAlignment(kiln::TextAlignment::Center);
    return label;
  }

  // Draws the scene at a third of the 1080 x 1920 screen and compares it with its
  // reference picture.
  void Check(const std::string& name) {
    kiln::SoftwareCanvas picture(360, 640);
    kiln::UiRenderer renderer(picture.Renderer());
    renderer.background = {0.1f, 0.12f, 0.15f, 1};
    ASSERT_TRUE(renderer.Render());
    kiln::PixelBuffer drawn = picture.Picture();
    fs::path file = References() / (name + ".png");
    const char* update = std::getenv("RUNELEAF_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
      std::string error;
      fs::create_directories(References());
      ASSERT_TRUE(kiln::PngFile::Save(drawn, file.string(), error)) << error;
      GTEST_SKIP() << "stored " << file;
    }
    auto bytes = kiln::ReadFile(file);
    ASSERT_TRUE(bytes) << "no reference picture " << file << " (RUNELEAF_UPDATE_REFERENCES=1 stores one)";
    auto reference = kiln::PngFile::Decode(std::vector<uint8_t>(bytes->begin(), bytes->end()), name);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->Width(), drawn.Width());
    ASSERT_EQ(reference->Height(), drawn.Height());
    size_t stray = 0, worst = 0;
    const size_t count = static_cast<size_t>(drawn.Width()) * static_cast<size_t>(drawn.Height()) * 4;
    for (size_t i = 0; i < count; i += 4) {
      size_t d = 0;
      for (size_t c = 0; c < 4; ++c)
        d = std::max<size_t>(d, static_cast<size_t>(std::abs(drawn.Data()[i + c] - reference->Data()[i + c])));
      worst = std::max(worst, d);
      if (d > kTolerance) ++stray;
    }
    EXPECT_LE(static_cast<double>(stray), kStrayShare * static_cast<double>(count / 4))
        << name << ": " << stray << " pixels differ by more than " << kTolerance << " (worst " << worst << ")";
  }
};

TEST_F(ReferencePictureTest, PanelsDiscsStrokesAlphaTintAndAMask) {
  // Rounded panels, one faded by its group, one under a tinted disc.
  Box("Panel", {540, 1500}, {900, 500}, {0.95f, 0.9f, 0.8f, 1});
  auto* faded = Box("Faded", {300, 1000}, {400, 300}, {0.2f, 0.6f, 0.9f, 1});
  faded->GetGameObject().AddComponent<kiln::CanvasGroup>()->alpha = 0.5f;
  Box("Disc", {540, 1500}, {300, 300}, {0.9f, 0.3f, 0.2f, 0.8f}, nullptr, "circle");
  Box("Ring", {850, 1000}, {200, 120}, {0.3f, 0.8f, 0.4f, 1}, nullptr, "dot");
  // A radial fill three quarters round, and a bar filled to 40 %.
  auto* radial = Box("Timer", {800, 600}, {240, 240}, {1, 0.8f, 0.2f, 1});
  radial->type = kiln::Image::Type::Filled;
  radial->SetFillAmount(0.75f);
  auto* bar = Box("Bar", {300, 600}, {400, 60}, {0.4f, 0.9f, 0.9f, 1});
  bar->type = kiln::Image::Type::Filled;
  bar->fillMethod = kiln::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.4f);
  // A stroke with joints, a translucent one over it.
  for (auto [width, color] : {std::pair{24.0f, Color{0.9f, 0.9f, 0.9f, 1}}, std::pair{10.0f, Color{0.1f, 0.2f, 0.9f, 0.6f}}}) {
    auto* rt = kiln::CreateUIObject("Line", &canvas->GetTransform());
    auto* line = rt->GetGameObject().AddComponent<kiln::UILineRenderer>();
    line->SetPoints({{-400, -700}, {-100, -500}, {200, -750}, {400, -450}});
    line->lineThickness = width;
    line->SetColor(color);
  }
  // A mask: the long bar shows only inside its viewport.
  auto* viewport = Box("Viewport", {540, 250}, {500, 120}, Color::White());
  viewport->GetGameObject().AddComponent<kiln::Mask>()->showMaskGraphic = true;
  Box("Content", {250, 60}, {1000, 60}, {0.8f, 0.2f, 0.6f, 1}, &viewport->GetTransform());
  Check("shapes");
}

TEST_F(ReferencePictureTest, SpritesStretchedSlicedTintedAndNestedCanvasesSorted) {
  const std::string sprite = "Sprites/UI/nav_home";
  Box("Stretched", {300, 1500}, {400, 250}, Color::White(), nullptr, sprite);
  Box("Tinted", {800, 1500}, {200, 200}, {1, 0.4f, 0.3f, 0.8f}, nullptr, sprite);
  auto* sliced = Box("Sliced", {540, 1000}, {800, 200}, {0.6f, 0.9f, 0.6f, 1}, nullptr, sprite);
  sliced->type = kiln::Image::Type::Sliced;
  auto slicedSprite = kiln::Sprite::Create(sprite, 64, 64);
  slicedSprite->border = {20, 20, 20, 20};
  sliced->SetSprite(slicedSprite);
  // Nested canvases (their children placed from the screen's centre): the one of the
  // higher order draws over its sibling's panel even though it comes first, and a
  // dimmer canvas over both.
  auto* front = MakeCanvas("Front", 5, &canvas->GetTransform());
  front->overrideSorting = true;
  auto* back = MakeCanvas("Back", 1, &canvas->GetTransform());
  back->overrideSorting = true;
  Box("FrontPanel", {-100, -500}, {400, 400}, {0.9f, 0.7f, 0.2f, 1}, &front->GetTransform());
  Box("BackPanel", {50, -600}, {400, 400}, {0.3f, 0.4f, 0.9f, 1}, &back->GetTransform());
  auto* dim = MakeCanvas("Dim", 10, &canvas->GetTransform());
  dim->overrideSorting = true;
  Box("Dimmer", {-350, -700}, {300, 500}, {0, 0, 0, 0.5f}, &dim->GetTransform());
  Check("sprites");
}

TEST_F(ReferencePictureTest, TextInSizesStylesAndScripts) {
  using kiln::FontStyles;
  Label("Runeleaf", {540, 1750}, 110, FontStyles::Bold);
  Label("Crossword of the day", {540, 1550}, 64, FontStyles::Normal, {0.9f, 0.8f, 0.5f, 1});
  Label("Кроссворд дня", {540, 1380}, 72, FontStyles::Normal);
  Label("ЁЖИК И ЩУКА", {540, 1220}, 56, FontStyles::Bold, {0.6f, 0.9f, 0.7f, 1});
  Label("italic words", {540, 1060}, 60, FontStyles::Italic);
  Label("shouted", {540, 900}, 60, FontStyles::UpperCase);
  Label("Über Straße — ça va, ñandú", {540, 740}, 48, FontStyles::Normal);
  Label("<color=#ff6040>Red</color> and <b>bold</b> <size=150%>big</size>", {540, 560}, 56, FontStyles::Normal);
  Label("Half faded", {540, 380}, 60, FontStyles::Normal, {1, 1, 1, 0.5f});
  Label("small print 24", {540, 240}, 24, FontStyles::Normal);
  Check("text");
}

}  // namespace
