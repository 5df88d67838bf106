/*
 * Exercises the pool of ready-made interface rows through the whole cycle of taking, configuring,
 * using and releasing. A row holds several elements, and a root config carries the settings for
 * them. The main rule under test is that nothing from one use survives into the next: callbacks,
 * texts, colours and options are gone after release. Taking a row must not call the new owner back
 * either, even when a start value is set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/uiconstructor/UIElements.h"
#include "foundation/uiconstructor/UIElementsPool.h"
#include "foundation/uiconstructor/UIElementsTemplates.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane::Modules::UIConstructor;
using namespace Corvane::Modules::UIConstructor::Elements::Configs;
using namespace Corvane::Modules::UIConstructor::ElementRoot::Configs;
using Corvane::Modules::UIConstructor::ElementRoot::UIElementRoot;

class UIConstructorTest : public testing_support::EngineTest {
 protected:
  UIConstructorTest() {
    // The templates must be registered before the first row is taken, since the pool builds its
    // rows from them.
    UIElementsTemplates::Register(engine.Prefabs());
    parent = kiln::CreateUIObject("Tab");
  }

  static UIElementsPool& Pool() { return *UIElementsPool::Instance(); }

  // Returns the first child of the wanted type, or null if the row has none. Callers here use the
  // result unchecked, so they must ask for an element that the row's template contains.
  template <class E>
  static E* Element(UIElementRoot& root) {
    for (auto& child : root.childElements)
      if (auto* e = dynamic_cast<E*>(child.Get())) return e;
    return nullptr;
  }

  kiln::RectTransform* parent = nullptr;
};

TEST_F(UIConstructorTest, AReusedButtonRowCallsOnlyItsNewCallback) {
  int first = 0, second = 0;
  UIElementRoot* row = Pool().GetPoolItem(
      UIElementRootDebugButtonConfig(std::make_shared<UIElementButtonConfig>([&] { ++first; }),
                                     std::make_shared<UIElementTextConfig>("Add coins"),
                                     std::make_shared<UIElementImageConfig>(kiln::Color{1, 0, 0, 1})),
      parent);
  ASSERT_NE(row, nullptr);
  auto* text = Element<Elements::UIElementText>(*row);
  auto* image = Element<Elements::UIElementImage>(*row);
  auto* button = Element<Elements::UIElementButton>(*row);
  EXPECT_EQ(text->text->GetText(), "Add coins");
  // Green is enough to tell the colours apart: it is 0 in the red and blue used here and 1 in
  // white.
  EXPECT_EQ(image->image->GetColor().g, 0);
  int tutorialClicks = 0;
  // A second listener beside the configured callback; one click has to reach both.
  auto token = button->GetEventClick().Add([&] { ++tutorialClicks; });
  button->button->OnClick.Raise();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(tutorialClicks, 1);

  // The row goes back to the pool but is not destroyed, so the element pointers taken above can
  // still be read.
  Pool().ReleasePoolItem(row);
  EXPECT_EQ(text->text->GetText(), "");
  EXPECT_EQ(image->image->GetColor().g, 1) << "white again";
  UIElementRoot* again = Pool().GetPoolItem(
      UIElementRootDebugButtonConfig(std::make_shared<UIElementButtonConfig>([&] { ++second; }),
                                     std::make_shared<UIElementTextConfig>("Reset"),
                                     std::make_shared<UIElementImageConfig>(kiln::Color{0, 0, 1, 1})),
      parent);
  EXPECT_EQ(again, row);
  // The same button object now serves the second config. If release had left the old listener in
  // place, first would become 2.
  button->button->OnClick.Raise();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(UIConstructorTest, ConfiguringAToggleOrADropdownCallsNothingBack) {
  int toggled = 0, selected = 0;
  UIElementRoot* toggleRow = Pool().GetPoolItem(
      UIElementRootDebugToggleConfig(std::make_shared<UIElementToggleConfig>(true, [&](bool) { ++toggled; }),
                                     std::make_shared<UIElementTextConfig>("Ads")),
      parent);
  UIElementRoot* dropdownRow = Pool().GetPoolItem(
      UIElementRootDebugDropdownConfig(std::make_shared<UIElementDropdownConfig>(
          std::vector<std::string>{"en", "ru", "de"}, [&](int) { ++selected; }, 2)),
      parent);
  auto* toggle = Element<Elements::UIElementToggle>(*toggleRow);
  auto* dropdown = Element<Elements::UIElementDropdown>(*dropdownRow);
  EXPECT_TRUE(toggle->toggle->IsOn());
  EXPECT_EQ(dropdown->dropdown->Value(), 2);
  // Setting the toggle on and the dropdown to index 2 changes both values, so this fails if
  // listeners are attached and notified while the start values are applied.
  EXPECT_EQ(toggled + selected, 0);
  toggle->toggle->SetIsOn(false);
  dropdown->dropdown->SetValue(0);
  EXPECT_EQ(toggled, 1);
  EXPECT_EQ(selected, 1);

  Pool().ReleasePoolItem(toggleRow);
  Pool().ReleasePoolItem(dropdownRow);
  EXPECT_TRUE(dropdown->dropdown->Options().empty());
  toggle->toggle->SetIsOn(true);
  EXPECT_EQ(toggled, 1) << "no listener after the return";
}

TEST_F(UIConstructorTest, AnElementWithoutAConfigIsSkippedAndLeftReset) {
  // The title config holds only a text; a button row asked with it keeps its button
  // and image untouched.
  UIElementRoot* row = Pool().GetPoolItem(ElementRoot::UIElementRootType::DebugButton, parent);
  ASSERT_NE(row, nullptr);
  row->Configure(UIElementRootDebugTitleConfig(std::make_shared<UIElementTextConfig>("Only a text")));
  EXPECT_EQ(Element<Elements::UIElementText>(*row)->text->GetText(), "Only a text");
  EXPECT_EQ(Element<Elements::UIElementButton>(*row)->Config(), nullptr);
  EXPECT_TRUE(log.ContainsWarning("has no config for its Button element"));
}

TEST_F(UIConstructorTest, WalkingTheRowsTwiceTakesTwoSets) {
  std::vector<UIElementsPool::RootConfigPtr> configs = {
      std::make_shared<UIElementRootDebugTitleConfig>(std::make_shared<UIElementTextConfig>("A")),
      std::make_shared<UIElementRootDebugTitleConfig>(std::make_shared<UIElementTextConfig>("B"))};
  // The result is a range that takes rows from the pool while it is walked, not a list of rows
  // already taken. Walking it again therefore draws new rows, and code that needs the same ones
  // must keep the pointers.
  auto rows = Pool().GetPoolItems(configs, parent);
  std::vector<UIElementRoot*> taken;
  for (UIElementRoot* row : rows) taken.push_back(row);
  for (UIElementRoot* row : rows) taken.push_back(row);
  ASSERT_EQ(taken.size(), 4u);
  // Compares each pair once, six for four rows, so a row handed out twice is caught across both
  // walks.
  for (size_t i = 0; i < taken.size(); ++i)
    for (size_t j = i + 1; j < taken.size(); ++j) EXPECT_NE(taken[i], taken[j]);
  // The order of the configs holds in each walk: the taken rows read A, B, A, B, so index 3 is the
  // second row of the second walk.
  EXPECT_EQ(Element<Elements::UIElementText>(*taken[3])->text->GetText(), "B");
}

}  // namespace
