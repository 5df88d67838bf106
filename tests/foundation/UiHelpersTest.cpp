/*
 * Tests helpers for UI objects: anchor presets, world extents, child listing, immediate layout,
 * native sprite size, greyscale switching, an aspect fitter and rectangle unions. The objects are
 * built inside the engine fixture with simple sizes, so that expected values can be worked out by
 * hand. For the aspect fitter the order matters: the object is switched off, its fields are set,
 * and switching it on runs the fit.
 */
#include <gtest/gtest.h>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/GrayscaleImage.h"
#include "foundation/GrayscaleText.h"
#include "foundation/LayoutExtension.h"
#include "foundation/RectBounds.h"
#include "foundation/RectTransformExtensions.h"
#include "foundation/ShaderConsts.h"
#include "foundation/SpriteExtensions.h"
#include "foundation/TendrilUIAspectRatioFitter.h"
#include "foundation/TransformExtensions.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane::Utils;
using kiln::Vector2;

class UiHelpersTest : public testing_support::EngineTest {};

// Columns: preset -> the point both anchors and the pivot take.
class PresetTable : public UiHelpersTest, public ::testing::WithParamInterface<std::pair<AnchorPresetType, Vector2>> {};
TEST_P(PresetTable, AnAnchorPresetSetsBothAnchorsAndThePivot) {
  auto* rt = kiln::CreateUIObject("R");
  RectTransformExtensions::SetAnchorPreset(*rt, GetParam().first);
  EXPECT_EQ(rt->AnchorMin(), GetParam().second);
  EXPECT_EQ(rt->AnchorMax(), GetParam().second);
  EXPECT_EQ(rt->Pivot(), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Cases, PresetTable,
                         ::testing::Values(std::pair{AnchorPresetType::BottomMiddle, Vector2{0.5f, 0}},
                                           std::pair{AnchorPresetType::TopLeft, Vector2{0, 1}},
                                           std::pair{AnchorPresetType::MiddleRight, Vector2{1, 0.5f}}));

TEST_F(UiHelpersTest, TheXExtentOfARectTurnedBy90DegreesIsItsHeight) {
  auto* rt = kiln::CreateUIObject("R");
  rt->SetSizeDelta({200, 60});
  rt->SetLocalPosition({100, 100, 0});
  auto flat = RectTransformExtensions::MinMaxWordCornersX(*rt);
  EXPECT_FLOAT_EQ(flat.Max - flat.Min, 200);
  // A quarter turn swaps the sides. The rect is centred on x = 100, so its 60 units of height now
  // run from 70 to 130 on x, while y spans the width of 200.
  rt->SetLocalEulerAngles({0, 0, 90});
  auto [x, y] = RectTransformExtensions::MinMaxWordCornersXY(*rt);
  EXPECT_NEAR(x.Max - x.Min, 60, 1e-3);
  EXPECT_NEAR(y.Max - y.Min, 200, 1e-3);
  EXPECT_NEAR(x.Min, 70, 1e-3);
}

TEST_F(UiHelpersTest, ChildrenComeInChildOrder) {
  auto* parent = kiln::GameObject::Create("P");
  auto* a = kiln::GameObject::Create("A", &parent->GetTransform());
  auto* b = kiln::GameObject::Create("B", &parent->GetTransform());
  // Puts B in front of A, so that child order differs from creation order and the test can tell
  // which of the two is returned.
  b->GetTransform().SetAsFirstSibling();
  auto children = TransformExtensions::GetChildren(parent->GetTransform());
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], &b->GetTransform());
  EXPECT_EQ(children[1], &a->GetTransform());
}

TEST_F(UiHelpersTest, RecalculateLaysTheGroupOutAtOnce) {
  auto* row = kiln::CreateUIObject("Row");
  row->SetSizeDelta({300, 50});
  auto* g = row->GetGameObject().AddComponent<kiln::HorizontalLayoutGroup>();
  auto* a = kiln::CreateUIObject("A", row);
  auto* b = kiln::CreateUIObject("B", row);
  // No frame is run, so the layout must come from this call. The two children share 300 units, 150
  // each; the second cell runs from 150 to 300, and 225 is its centre.
  LayoutExtension::Recalculate(*g);
  EXPECT_FLOAT_EQ(a->Size().x, 150);
  EXPECT_FLOAT_EQ(b->AnchoredPosition().x, 225);
}

TEST_F(UiHelpersTest, ANativeSpriteSizesTheImageToItsPixels) {
  auto* rt = kiln::CreateUIObject("Icon");
  auto* image = rt->GetGameObject().AddComponent<kiln::Image>();
  SpriteExtensions::SetNativeSprite(*image, kiln::Sprite::Create("coin", 64, 48));
  EXPECT_EQ(image->GetSprite()->name, "coin");
  EXPECT_EQ(rt->Size(), (Vector2{64, 48}));
}

TEST_F(UiHelpersTest, GreyImageSwitchesMaterialAndFallsBackToTheNormalOne) {
  // Despite its name, this variable holds the Image component, not the game object.
  auto* go = kiln::CreateUIObject("Chapter")->GetGameObject().AddComponent<kiln::Image>();
  auto* grey = go->GetGameObject().AddComponent<GrayscaleImage>();
  grey->grayscaleMaterial = std::make_shared<kiln::Material>("Grey");
  grey->SetGrayscale(true);
  EXPECT_EQ(go->GetMaterial()->Name(), "Grey");
  // No normal material has been assigned yet, so leaving the grey state clears the material to
  // null.
  grey->SetGrayscale(false);
  EXPECT_EQ(go->GetMaterial(), nullptr);
  // With the grey material gone, the grey state must use the normal one and not leave the image
  // without a material.
  grey->grayscaleMaterial = nullptr;
  grey->normalMaterial = std::make_shared<kiln::Material>("Normal");
  grey->SetGrayscale(true);
  EXPECT_EQ(go->GetMaterial()->Name(), "Normal");
  // The property is held as an id, so it is turned back into its name for the comparison.
  EXPECT_EQ(kiln::Shader::PropertyName(::Utils::ShaderConsts::GrayscaleId()), "_EffectAmount");
}

TEST_F(UiHelpersTest, GreyTextWithOnlyGradientsLeavesTheFontMaterialAlone) {
  auto* label = kiln::CreateUIObject("Title")->GetGameObject().AddComponent<kiln::RichTextLabel>();
  auto font = std::make_shared<kiln::Material>("Font");
  label->SetFontMaterial(font);
  auto* grey = label->GetGameObject().AddComponent<GrayscaleText>();
  // Gradients and materials are handled as separate pairs. The gradient pair is complete and gets
  // switched, while the material pair lacks its normal half and is left alone.
  grey->normalGradient = std::make_shared<kiln::ColorGradient>();
  grey->grayscaleGradient = std::make_shared<kiln::ColorGradient>();
  grey->grayscaleMaterial = std::make_shared<kiln::Material>("GreyFont");  // its pair is missing
  grey->SetGrayscale(true);
  EXPECT_EQ(label->ColorGradientPreset(), grey->grayscaleGradient);
  EXPECT_EQ(label->FontMaterial(), font);
}

TEST_F(UiHelpersTest, TheAspectFitterScalesWithTheDrivingHeightAndSkipsWithoutIt) {
  auto* driver = kiln::CreateUIObject("Driver");
  driver->SetSizeDelta({100, 300});
  auto* rt = kiln::CreateUIObject("Skeleton");
  rt->GetGameObject().SetActive(false);
  auto* fitter = rt->GetGameObject().AddComponent<TendrilUIAspectRatioFitter>();
  fitter->aspectMode = kiln::AspectRatioFitter::AspectMode::WidthControlsHeight;
  fitter->aspectRatio = 2;
  // These two fields are the baseline of the fit: the scale to multiply and the height, 150, that
  // the driving rect is measured against.
  fitter->originalScale = {1, 1, 1};
  fitter->originalRectSize = {100, 150};
  rt->GetGameObject().SetActive(true);
  // The driving rect is not set yet, so the whole fit is skipped. Had the fitter's own step run,
  // the height would be 100 / 2 = 50.
  EXPECT_EQ(rt->LocalScale(), kiln::Vector3::One());
  EXPECT_EQ(rt->Size().y, 100);  // nothing ran, not even the fitter's own step
  // Switched off and on again so that the next activation runs the fit with the driving rect in
  // place.
  rt->GetGameObject().SetActive(false);
  fitter->rectTransform = driver;
  rt->GetGameObject().SetActive(true);
  // The driver's height of 300 over the original 150 gives a factor of 2 on each axis. The
  // fitter's own step now runs too: width 100 over ratio 2 is a height of 50.
  EXPECT_EQ(rt->LocalScale(), (kiln::Vector3{2, 2, 2}));
  EXPECT_EQ(rt->Size().y, 50);
}

TEST_F(UiHelpersTest, RectBoundsUnionSizeAndArea) {
  Corvane::Models::RectBounds a{0, 0, 2, 1}, b{-1, 3, 1, 4};
  // The union takes the smaller minimums and the larger maximums. Here it runs from (-1, 0) to (2,
  // 4), including the gap between the two, so the size is 3 by 4 and the area 12.
  auto u = a.Union(b);
  EXPECT_EQ(u.Size(), (Vector2{3, 4}));
  EXPECT_EQ(u.Sqr(), 12);
}

}  // namespace
