/*
 * Drives buttons, toggles, sliders, input fields, dropdowns, scroll views, layout groups and the
 * canvas scaler through simulated input or their setters, then checks their state and the change
 * notices they send. Pointer positions are screen pixels, so expected values follow from where a
 * widget was placed. Layout is checked either after a forced rebuild or after a frame has run, and
 * that choice is part of what is tested. Table-driven cases cover slider ranges, grid placement
 * and screen scaling.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace {

using kiln::Vector2;

class WidgetsTest : public ui_testing::UiTest {
 protected:
  // A 400 x 400 vertical scroll view at the middle of the screen, its content anchored
  // top-left and `contentHeight` tall.
  kiln::ScrollRect* MakeVerticalScroll(float contentHeight) {
    auto* view = MakeImage("View", {540, 960}, {400, 400}, nullptr, false);
    auto* scroll = view->GetGameObject().AddComponent<kiln::ScrollRect>();
    auto* content = kiln::CreateUIObject("Content", view);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    // Anchor and pivot both at the top left make anchored y the distance scrolled: 0 shows the
    // top, and larger values move the content up.
    content->SetPivot({0, 1});
    content->SetSizeDelta({400, contentHeight});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    return scroll;
  }
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhileInteractableAndItsGroupAllows) {
  auto* rt = MakeImage("Play", {540, 960}, {200, 100}, nullptr, false);
  auto* button = rt->GetGameObject().AddComponent<kiln::Button>();
  int clicks = 0;
  auto s = button->OnClick.Add([&] { ++clicks; });
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Tap({540, 960});
  button->interactable = true;
  auto* group = canvas->GetGameObject().AddComponent<kiln::CanvasGroup>();
  group->interactable = false;
  Tap({540, 960});
  // One check covers both refused taps: the button's own flag and the group on its ancestor, the
  // canvas, each have to stop a click by themselves.
  EXPECT_EQ(clicks, 1);
  group->interactable = true;
  Tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, AToggleFlipsOnClickAndReportsOnlyChanges) {
  auto* rt = MakeImage("Sound", {540, 960}, {100, 100}, nullptr, false);
  // In a 100 x 100 parent, {50, 50} puts the check right under the tap, so the click has to reach
  // the toggle on the parent object.
  auto* check = MakeImage("Check", {50, 50}, {40, 40}, rt, false);
  auto* toggle = rt->GetGameObject().AddComponent<kiln::Toggle>();
  toggle->graphic = check->GetGameObject().GetComponent<kiln::Image>();
  std::vector<bool> seen;
  auto s = toggle->OnValueChanged.Add([&](bool on) { seen.push_back(on); });
  Tap({540, 960});
  // The tap has already turned it on, so this is no change and sends nothing; the next call does
  // change it, but silently.
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  EXPECT_FALSE(toggle->graphic->Enabled());
}

// Columns: min, max, whole numbers, value set -> value kept.
struct SliderCase {
  float min, max;
  bool whole;
  float set, expected;
};
class SliderTable : public WidgetsTest, public ::testing::WithParamInterface<SliderCase> {};
TEST_P(SliderTable, ASliderKeepsItsValueInRange) {
  auto* s = MakeImage("S", {540, 960}, {400, 40}, nullptr, false)->GetGameObject().AddComponent<kiln::Slider>();
  s->SetMinValue(GetParam().min);
  s->SetMaxValue(GetParam().max);
  s->SetWholeNumbers(GetParam().whole);
  s->SetValue(GetParam().set);
  EXPECT_FLOAT_EQ(s->Value(), GetParam().expected);
}
// Out-of-range values stop at the nearer end: 2 becomes 1, and -9 becomes -5. Halves round to the
// even neighbour, so 2.5 gives 2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(Cases, SliderTable,
                         ::testing::Values(SliderCase{0, 1, false, 0.25f, 0.25f}, SliderCase{0, 1, false, 2, 1},
                                           SliderCase{0, 10, true, 2.5f, 2}, SliderCase{0, 10, true, 3.5f, 4},
                                           SliderCase{-5, 5, false, -9, -5}));

TEST_F(WidgetsTest, ASliderFollowsAPressAndADragAndMovesItsFill) {
  auto* rt = MakeImage("S", {540, 960}, {400, 40}, nullptr, false);
  auto* fill = kiln::CreateUIObject("Fill", rt);
  auto* s = rt->GetGameObject().AddComponent<kiln::Slider>();
  s->fillRect = fill;
  std::vector<float> values;
  auto sub = s->OnValueChanged.Add([&](float v) { values.push_back(v); });
  // The slider is 400 wide and centred at 540, so it spans 340 to 740: (440 - 340) / 400 = 0.25,
  // and 640 gives 0.75.
  Down({440, 960});  // a quarter along
  Move({640, 960});  // three quarters
  Up({640, 960});
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.75f);
}

TEST_F(WidgetsTest, AnInputFieldTakesFocusOnPressKeepsItsLimitAndSubmits) {
  auto* rt = MakeImage("Name", {540, 960}, {400, 80}, nullptr, false);
  auto* field = rt->GetGameObject().AddComponent<kiln::InputField>();
  auto* label = kiln::CreateUIObject("Text", rt)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  field->textComponent = label;
  field->characterLimit = 5;
  std::vector<std::string> ended, submitted;
  auto a = field->OnEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
  auto b = field->OnSubmit.Add([&](const std::string& t) { submitted.push_back(t); });
  // Text typed before the field has focus is dropped.
  field->Type("ignored");
  EXPECT_EQ(field->GetText(), "");
  Tap({540, 960});
  EXPECT_TRUE(field->IsFocused());
  field->Type("Привет!");  // Cyrillic: counted in UTF-16 units
  // Each of these letters is one UTF-16 unit but two UTF-8 bytes, so the limit of 5 keeps five
  // letters; a byte count would cut inside the third.
  EXPECT_EQ(field->GetText(), "Приве");
  field->Backspace();
  EXPECT_EQ(label->GetText(), "Прив");
  field->Submit();
  EXPECT_EQ(submitted, (std::vector<std::string>{"Прив"}));
  // Submitting also ends the edit, so both notices carry the same text and focus is lost.
  EXPECT_EQ(ended, (std::vector<std::string>{"Прив"}));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(WidgetsTest, ADropdownOpensOnClickAndShowsThePickedOption) {
  auto* rt = MakeImage("Lang", {540, 960}, {300, 80}, nullptr, false);
  auto* dd = rt->GetGameObject().AddComponent<kiln::Dropdown>();
  auto* caption = kiln::CreateUIObject("Caption", rt)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  dd->captionText = caption;
  dd->AddOptions(std::vector<std::string>{"English", "Deutsch", "Русский"});
  std::vector<int> seen;
  auto s = dd->OnValueChanged.Add([&](int v) { seen.push_back(v); });
  EXPECT_EQ(caption->GetText(), "English");
  Tap({540, 960});
  EXPECT_TRUE(dd->IsExpanded());
  dd->Select(2);
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(caption->GetText(), "Русский");
  // No option has index 99. The last option is already chosen, and this call must not bring a
  // second notice.
  dd->SetValue(99);
  EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(WidgetsTest, ADropdownWithAListShowsOneRowPerOptionAndATapOnARowPicksIt) {
  auto* rt = MakeImage("Lang", {540, 1400}, {300, 80}, nullptr, false);
  auto* dd = rt->GetGameObject().AddComponent<kiln::Dropdown>();
  auto* list = kiln::CreateAnchoredUIObject("List", rt, {0.5f, 0}, {300, 0});
  // Anchored to the dropdown's bottom edge with its pivot at the top, the list hangs down from
  // that edge as it grows.
  list->SetPivot({0.5f, 1});
  list->SetAnchoredPosition({0, 0});
  list->GetGameObject().SetActive(false);
  dd->itemList = list;
  dd->itemHeight = 100;
  dd->AddOptions(std::vector<std::string>{"English", "Deutsch", "Русский"});
  std::vector<int> seen;
  auto s = dd->OnValueChanged.Add([&](int v) { seen.push_back(v); });
  Tap({540, 1400});
  ASSERT_TRUE(list->GetGameObject().ActiveSelf());
  EXPECT_EQ(list->ChildCount(), 3);
  EXPECT_FLOAT_EQ(list->SizeDelta().y, 300);
  // The rows run down from the dropdown's bottom edge at 1360: the third is centred at 1110.
  Tap({540, 1110});
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_FALSE(list->GetGameObject().ActiveSelf());
  // The list is hidden as soon as the row is picked; its rows are expected to be gone one frame
  // later.
  Frames(1);
  EXPECT_EQ(list->ChildCount(), 0);
}

TEST_F(WidgetsTest, AClampedScrollViewFollowsTheDragWithinItsContent) {
  auto* scroll = MakeVerticalScroll(1200);
  auto* content = scroll->content.Get();
  scroll->movementType = kiln::ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  // Normalized position counts from the bottom: 1 is the top and 0 the bottom end.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  Down({540, 900});
  // The first move starts the drag, and its position becomes the origin, so only the next one
  // moves the content: 1200 - 1000 = 200.
  Move({540, 1000});
  Move({540, 1200});
  Up({540, 1200});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);  // from where the drag began
  Down({540, 900});
  Move({540, 1500});
  // This drag would add 1000 to the 200 already scrolled, but the content can travel only 1200 -
  // 400 = 800.
  Move({540, 2500});
  Up({540, 2500});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800);  // clamped at the bottom end
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
}

TEST_F(WidgetsTest, AHorizontalGroupSizesAndPlacesItsChildrenAtOnce) {
  auto* row = kiln::CreateUIObject("Row", &canvas->GetTransform());
  row->SetSizeDelta({500, 100});
  auto* group = row->GetGameObject().AddComponent<kiln::HorizontalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  group->childForceExpandHeight = true;
  for (int i = 0; i < 3; ++i) kiln::CreateUIObject("Cell" + std::to_string(i), row);
  kiln::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  // (500 - 20 padding - 40 spacing) / 3 = 146.67 each, full inner height.
  auto* cell1 = kiln::GetRectTransform(*row->GetGameObject().Children()[1]);
  EXPECT_NEAR(cell1->Size().x, 440.0f / 3, 1e-3);
  EXPECT_FLOAT_EQ(cell1->Size().y, 90);
  // The row's centre is its origin, so its left edge is at -250. Left padding, the first cell and
  // one gap come before the second cell, which gives about -73.33.
  EXPECT_NEAR(cell1->GetRect().x + cell1->LocalPosition().x, -250 + 10 + 440.0f / 3 + 20, 1e-3);
}

TEST_F(WidgetsTest, AVerticalGroupWithAFitterGrowsWithItsChildrenAtTheFrameEnd) {
  auto* col = kiln::CreateUIObject("Column", &canvas->GetTransform());
  auto* group = col->GetGameObject().AddComponent<kiln::VerticalLayoutGroup>();
  // Items keep their own height of 50, which the fitter then sums with the gaps.
  group->childControlHeight = false;
  group->childForceExpandHeight = false;
  group->spacing = 10;
  col->GetGameObject().AddComponent<kiln::ContentSizeFitter>()->verticalFit =
      kiln::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) kiln::CreateUIObject("Item", col)->SetSizeDelta({100, 50});
  Frames(1);
  EXPECT_FLOAT_EQ(col->Size().y, 4 * 50 + 3 * 10);
  // Nothing here asks for a rebuild: adding the child has to be enough for the column to grow from
  // 230 to 290 in the next frame.
  kiln::CreateUIObject("Item", col)->SetSizeDelta({100, 50});
  Frames(1);
  EXPECT_FLOAT_EQ(col->Size().y, 5 * 50 + 4 * 10);
}

// Columns: constraint, count, start corner -> the grid position (column, row) of child 4 of 6.
struct GridCase {
  kiln::GridLayoutGroup::Constraint constraint;
  int count;
  kiln::GridLayoutGroup::Corner corner;
  int column, row;
};
class GridTable : public WidgetsTest, public ::testing::WithParamInterface<GridCase> {};
TEST_P(GridTable, AGridFillsCellsFromItsStartCorner) {
  auto* grid = kiln::CreateUIObject("Grid", &canvas->GetTransform());
  // With cells 100 wide, 300 leaves room for three columns in the flexible case, so child 4 falls
  // at column 1, row 1.
  grid->SetSizeDelta({300, 300});
  auto* g = grid->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->constraint = GetParam().constraint;
  g->constraintCount = GetParam().count;
  g->startCorner = GetParam().corner;
  for (int i = 0; i < 6; ++i) kiln::CreateUIObject("C", grid);
  kiln::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
  auto* c = kiln::GetRectTransform(*grid->GetGameObject().Children()[4]);
  // Cell centres are measured from the grid's top-left corner, so x grows by 100 a column from 50
  // and y falls by 100 a row from -50.
  EXPECT_FLOAT_EQ(c->AnchoredPosition().x, 50 + 100 * GetParam().column);
  EXPECT_FLOAT_EQ(c->AnchoredPosition().y, -50 - 100 * GetParam().row);
}
// With two columns child 4 starts the third row, at column 0, and from the upper right that
// becomes column 1. Three rows for six children also mean two columns, so the last case lands in
// the same cell as the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridTable,
    ::testing::Values(GridCase{kiln::GridLayoutGroup::Constraint::Flexible, 0, kiln::GridLayoutGroup::Corner::UpperLeft, 1, 1},
                      GridCase{kiln::GridLayoutGroup::Constraint::FixedColumnCount, 2, kiln::GridLayoutGroup::Corner::UpperLeft, 0, 2},
                      GridCase{kiln::GridLayoutGroup::Constraint::FixedColumnCount, 2, kiln::GridLayoutGroup::Corner::UpperRight, 1, 2},
                      GridCase{kiln::GridLayoutGroup::Constraint::FixedRowCount, 3, kiln::GridLayoutGroup::Corner::UpperLeft, 0, 2}));

// Columns: screen, reference, match -> scale. Zero sizes give 1.
struct ScaleCase {
  int w, h;
  Vector2 reference;
  float match, scale;
};
class ScalerTable : public WidgetsTest, public ::testing::WithParamInterface<ScaleCase> {};
TEST_P(ScalerTable, TheScalerFollowsWidthHeightOrABlend) {
  // The canvas was built for the fixture's default screen; the fixture's destructor puts that size
  // back.
  kiln::Screen::Set(GetParam().w, GetParam().h, 0);
  auto* scaler = canvas->GetGameObject().AddComponent<kiln::CanvasScaler>();
  scaler->uiScaleMode = kiln::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = GetParam().reference;
  scaler->matchWidthOrHeight = GetParam().match;
  EXPECT_NEAR(scaler->ComputeScaleFactor(), GetParam().scale, 1e-4);
  Frames(1);
  EXPECT_NEAR(canvas->ScaleFactor(), GetParam().scale, 1e-4);
}
// Match 0 uses the width alone (2160 / 1080 = 2), match 1 the height alone (2340 / 1920 =
// 1.21875). Between them the blend is geometric: at 0.5 it is the square root of 1 x 1.21875,
// about 1.10397, not the average 1.109375.
INSTANTIATE_TEST_SUITE_P(Cases, ScalerTable,
                         ::testing::Values(ScaleCase{2160, 3840, {1080, 1920}, 0, 2},
                                           ScaleCase{1080, 2340, {1080, 1920}, 1, 2340.0f / 1920},
                                           ScaleCase{1080, 2340, {1080, 1920}, 0.5f, 1.10397f},
                                           ScaleCase{0, 0, {1080, 1920}, 0.5f, 1},
                                           ScaleCase{1080, 1920, {0, 0}, 0.5f, 1}));

}  // namespace

namespace {

TEST_F(WidgetsTest, AReleasedScrollViewGlidesOnAndSlowsDown) {
  // Content of 4000 in a view of 400 leaves 3600 of travel, room for both the drag and the glide.
  auto* scroll = MakeVerticalScroll(4000);
  auto* content = scroll->content.Get();
  Down({540, 900});
  // Eight moves, 40 pixels apart and one a frame, give a steady speed to release at.
  for (int y = 920; y <= 1200; y += 40) Move({540, static_cast<float>(y)});
  Up({540, 1200});
  float released = content->AnchoredPosition().y;
  Frames(10);
  float later = content->AnchoredPosition().y;
  EXPECT_GT(later, released);
  float speed = scroll->Velocity().y;
  Frames(30);
  EXPECT_LT(scroll->Velocity().y, speed);
}

}  // namespace
