/*
 * Feeds fixed cutout insets to the safe-area helpers, checks how pixels are converted to canvas
 * units, and then checks how the support components apply the result to a rect. The fixture uses a
 * 1080 x 2340 screen with insets of 90 at the top, 30 at the bottom, 12 on the left and 0 on the
 * right, and UseReference supplies the canvas size they are scaled to. Screen settings are global,
 * so the fixture puts them back when it is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/BaseSafeAreaSupport.h"
#include "foundation/CanvasScalerSingleton.h"
#include "foundation/SafeArea.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Screens::CanvasScalerSingleton;
using Corvane::Views::Utils::SafeAreaSupporting::Direction;
using SafeAreaHelper::Runtime::SafeArea;

class SafeAreaTest : public testing_support::EngineTest {
 protected:
  SafeAreaTest() {
    kiln::Screen::Set(1080, 2340, 0);
    kiln::Screen::SetCutoutProvider(&cutout);
  }
  ~SafeAreaTest() override {
    // The provider was handed over by address and dies with this fixture, so it is unregistered in
    // the destructor body, which runs before members are destroyed.
    kiln::Screen::SetCutoutProvider(nullptr);
    kiln::Screen::Set(1080, 1920, 0);
  }
  void UseReference(float w, float h) {
    auto* go = kiln::GameObject::Create("Canvas");
    auto* scaler = go->AddComponent<kiln::CanvasScaler>();
    scaler->referenceResolution = {w, h};
    CanvasScalerSingleton::Instance()->canvasScaler = scaler;
  }
  kiln::FixedCutoutProvider cutout{90, 30, 12, 0};
};

TEST_F(SafeAreaTest, InsetsInCanvasUnitsFollowTheReferenceSize) {
  UseReference(1080, 1920);
  auto& insets = CanvasScalerSingleton::Instance()->SafeArea();
  // Each axis has its own factor, reference size over screen size: 1920 / 2340 vertically, but
  // 1080 / 1080 horizontally, which leaves the left inset at 12.
  EXPECT_NEAR(insets.OffsetTop(), 90.0 * 1920 / 2340, 1e-3);  // about 73.8
  EXPECT_NEAR(insets.OffsetBottom(), 30.0 * 1920 / 2340, 1e-3);
  EXPECT_FLOAT_EQ(insets.OffsetLeft(), 12);
}

TEST_F(SafeAreaTest, TwoSizesInTurnEachGiveTheirOwnValuesAndRepeatsAgree) {
  // Half the screen size halves the insets: 90 becomes 45 and 12 becomes 6. The later calls go
  // back to sizes already used, so a result for one size must not be returned for another.
  auto& a = SafeArea::GetHelperInPoints(540, 1170);
  EXPECT_FLOAT_EQ(a.OffsetTop(), 45);
  auto& b = SafeArea::GetHelperInPoints(1080, 2340);
  EXPECT_FLOAT_EQ(b.OffsetTop(), 90);
  EXPECT_FLOAT_EQ(SafeArea::GetHelperInPoints(1080, 2340).OffsetTop(), 90);
  EXPECT_FLOAT_EQ(SafeArea::GetHelperInPoints(540, 1170).OffsetLeft(), 6);
}

TEST_F(SafeAreaTest, AZeroSizedScreenOrReferenceKeepsScreenPixelsAndLosesNothing) {
  kiln::Screen::Set(0, 0, 0);
  // A zero size gives no usable ratio, so the factor falls back to 1 and the inset stays at 90.
  EXPECT_FLOAT_EQ(SafeArea::GetHelperInPoints(1080, 1920).OffsetTop(), 90);
  kiln::Screen::Set(1080, 2340, 0);
  EXPECT_FLOAT_EQ(SafeArea::GetHelperInPoints(0, 0).OffsetTop(), 90);
  EXPECT_FLOAT_EQ(SafeArea::GetHelperInPoints(540, 1170).OffsetTop(), 45);
  UseReference(1080, 1920);
  kiln::Screen::Set(0, 0, 0);
  EXPECT_EQ(CanvasScalerSingleton::Instance()->Ratio(), (kiln::Vector2{1, 1}));
}

// Gives a top inset and then throws on the bottom one. The left value of 7 must not show up in the
// helper, because reading stops at the failure.
struct FailingCutout : kiln::DisplayCutoutProvider {
  bool HasCutout() const override { return true; }
  int SafeInsetTop() const override { return 50; }
  int SafeInsetBottom() const override { throw std::runtime_error("bridge gone"); }
  int SafeInsetLeft() const override { return 7; }
  int SafeInsetRight() const override { return 7; }
};

TEST_F(SafeAreaTest, AFailingReadKeepsTheInsetsReadSoFar) {
  FailingCutout failing;
  kiln::Screen::SetCutoutProvider(&failing);
  auto helper = SafeArea::CreateScreenHelper();
  EXPECT_EQ(helper->OffsetTop(), 50);
  EXPECT_EQ(helper->OffsetBottom(), 0);
  EXPECT_EQ(helper->OffsetLeft(), 0);
  kiln::Screen::SetCutoutProvider(nullptr);
  EXPECT_EQ(SafeArea::CreateScreenHelper()->OffsetTop(), 0);
}

class SupportTest : public SafeAreaTest {
 protected:
  // Builds a stretched rect with four different offsets, so a test can tell which edges were
  // changed. It is left inactive so that the support's fields can be set before activation applies
  // them.
  kiln::RectTransform* Rect() {
    UseReference(1080, 2340);  // ratio 1: insets in pixels
    auto* rt = kiln::CreateUIObject("Bar");
    rt->GetGameObject().SetActive(false);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({3, 4});
    rt->SetOffsetMax({-5, -6});
    return rt;
  }
};

TEST_F(SupportTest, AStretchSupportMovesOnlyItsFlaggedEdges) {
  auto* rt = Rect();
  auto* s = rt->GetGameObject().AddComponent<Corvane::Views::Utils::SafeAreaSupporting::StretchRectTransformSafeAreaSupport>();
  s->direction = Direction::Up | Direction::Right;
  s->Offset = 10;
  rt->GetGameObject().SetActive(true);
  // The flagged edges are replaced, not adjusted: the old -5 and -6 play no part, and the new
  // values are Offset minus the inset, 10 and -80.
  EXPECT_EQ(rt->OffsetMax(), (kiln::Vector2{10 - 0, 10 - 90}));
  EXPECT_EQ(rt->OffsetMin(), (kiln::Vector2{3, 4}));
}

TEST_F(SupportTest, AStretchSupportWithDownOnlyKeepsTheLeftEdge) {
  auto* rt = Rect();
  auto* s = rt->GetGameObject().AddComponent<Corvane::Views::Utils::SafeAreaSupporting::StretchRectTransformSafeAreaSupport>();
  s->direction = Direction::Down;
  rt->GetGameObject().SetActive(true);
  EXPECT_EQ(rt->OffsetMin(), (kiln::Vector2{3, 30}));
  EXPECT_EQ(rt->OffsetMax(), (kiln::Vector2{-5, -6}));
}

TEST_F(SupportTest, APositionSupportWithUpAndDownEndsAtOffsetPlusBottom) {
  auto* rt = Rect();
  auto* s = rt->GetGameObject().AddComponent<Corvane::Views::Utils::SafeAreaSupporting::RectPositionSafeAreaSupport>();
  s->direction = Direction::Up | Direction::Down | Direction::Left;
  s->Offset = 20;
  rt->GetGameObject().SetActive(true);
  // Up and Down both act on y, and the Down result is the one that stays: 20 + 30 = 50.
  EXPECT_EQ(rt->AnchoredPosition(), (kiln::Vector2{20 + 12, 20 + 30}));
}

}  // namespace
