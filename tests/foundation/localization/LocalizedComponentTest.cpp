/*
 * Runs LocalizedComponent on a real label in a small scene and checks the text the label ends up
 * showing. The fixture creates the Localization object first, since a binding without a controller
 * shows nothing. Text is worked out when the binding is enabled, when its key or arguments change,
 * and when the controller switches language. When a text can't be formatted, the label falls back
 * to the prepared raw text and an error is logged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/RichTextLabel.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationController.h"
#include "foundation/localization/LocalizedComponent.h"
#include "LocalizationFixtures.h"
#include "support/EngineFixture.h"

namespace {

using Extensions::Localization::Localization;
using Extensions::Localization::LocalizedComponent;
using Extensions::Localization::SystemLanguage;
using localization_testing::EnglishRussian;
using localization_testing::StoredLanguage;

// A scene with the localization singleton on English and Russian tables.
class LocalizedLabels : public testing_support::EngineTest {
 protected:
  LocalizedLabels() {
    auto* object = kiln::GameObject::Create("Localization");
    localization =
        object->AddComponent<Localization>(EnglishRussian(), std::make_shared<StoredLanguage>(SystemLanguage::English));
  }

  // A label object with the binding; inactive objects get their fields before creation.
  LocalizedComponent* MakeLabel(const std::string& key = "", bool clear = false) {
    auto* object = kiln::GameObject::Create("Label");
    object->SetActive(false);
    label = object->AddComponent<kiln::RichTextLabel>();
    auto* binding = object->AddComponent<LocalizedComponent>();
    binding->key = key;
    binding->clearOnEnableDisable = clear;
    // Activation comes last because the binding looks up its key when it is enabled. With the key
    // still empty at that moment the label would show an empty text first.
    object->SetActive(true);
    return binding;
  }

  const std::string& Shown() const { return label->GetText(); }

  Localization* localization = nullptr;
  // The label of the latest MakeLabel call. Its game object owns it, so the pointer is stale once
  // that object is destroyed.
  kiln::RichTextLabel* label = nullptr;
};

TEST_F(LocalizedLabels, ShowTheKeysTextWhenEnabled) {
  MakeLabel("Greeting");
  EXPECT_EQ(Shown(), "Hello");
}

TEST_F(LocalizedLabels, FollowALanguageChange) {
  auto* binding = MakeLabel("Found");
  // The argument stays with the binding, so each language change picks the form anew: 5 takes the
  // second English form and the third Russian one.
  binding->SetFormat({5});
  EXPECT_EQ(Shown(), "Found 5 words");
  localization->Controller()->SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(Shown(), "Найдено 5 слов");
  localization->Controller()->ResetLanguage();
  EXPECT_EQ(Shown(), "Found 5 words");
}

TEST_F(LocalizedLabels, ADisabledLabelIgnoresLanguageChangesUntilEnabledAgain) {
  auto* binding = MakeLabel("Greeting");
  binding->SetEnabled(false);
  localization->Controller()->SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(Shown(), "Hello");
  // The label and the binding differ while disabled: the label keeps its last text, but Value()
  // reads empty.
  EXPECT_EQ(binding->Value(), "");
  binding->SetEnabled(true);
  EXPECT_EQ(Shown(), "Привет");
}

TEST_F(LocalizedLabels, ADestroyedLabelIsNoLongerSubscribed) {
  auto* controller = dynamic_cast<Extensions::Localization::LocalizationController*>(localization->Controller());
  ASSERT_NE(controller, nullptr);
  // Counts are compared with this starting value, so subscribers that exist before the label don't
  // matter.
  const size_t before = controller->LanguageChangeSubscribers();
  MakeLabel("Greeting");
  EXPECT_EQ(controller->LanguageChangeSubscribers(), before + 1);
  kiln::Destroy(&label->GetGameObject());
  // Destruction is deferred, so the subscriber count is read only after this flush.
  engine.FlushDestroys();
  EXPECT_EQ(controller->LanguageChangeSubscribers(), before);
  // Raises the change once more with the label gone; a leftover subscription would now call into a
  // destroyed binding.
  localization->Controller()->SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(controller->GetActual(), SystemLanguage::Russian);
}

TEST_F(LocalizedLabels, EnabledBeforeItsKeyShowsEmptyThenTheKeysTextAtOnce) {
  auto* binding = MakeLabel();
  EXPECT_EQ(Shown(), "");
  binding->SetKey("Greeting");
  EXPECT_EQ(Shown(), "Hello");
}

TEST_F(LocalizedLabels, ALiteralTextIsGoneAfterDisableAndEnable) {
  auto* binding = MakeLabel();
  binding->Set("literal");
  EXPECT_EQ(Shown(), "literal");
  EXPECT_EQ(binding->key, "");
  // Enabling reads the text through the key again. Set left the key empty, so nothing can bring
  // the literal back.
  binding->SetEnabled(false);
  binding->SetEnabled(true);
  EXPECT_EQ(Shown(), "");
}

TEST_F(LocalizedLabels, SetKeyFormatKeepsTheArgumentsAsTexts) {
  auto* binding = MakeLabel();
  binding->SetKeyFormat("Braces", {12.5});
  EXPECT_EQ(Shown(), "Use 12.5 here");
  EXPECT_EQ(binding->formatParams, (std::vector<std::string>{"12.5"}));
}

// Columns: clear on enable and disable, the text shown while disabled.
struct ClearRow {
  bool clear;
  const char* whileDisabled;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LabelClearing : public LocalizedLabels, public testing::WithParamInterface<ClearRow> {};

TEST_P(LabelClearing, EmptiesTheLabelWhileOffOnlyWhenAsked) {
  auto* binding = MakeLabel("Greeting", GetParam().clear);
  binding->SetEnabled(false);
  EXPECT_EQ(Shown(), GetParam().whileDisabled);
}

INSTANTIATE_TEST_SUITE_P(Flags, LabelClearing, testing::Values(ClearRow{true, ""}, ClearRow{false, "Hello"}));

TEST_F(LocalizedLabels, ACaseWithoutAMatchingRuleLogsAndShowsTheRawText) {
  auto* binding = MakeLabel();
  localization->Controller()->SetLanguage(SystemLanguage::Russian);
  binding->SetKeyFormat("Found", {"many"});
  // The raw text is the prepared one, in which the tag has already become {1}. The Russian rules
  // accept digits with an optional minus, so none matches many.
  EXPECT_EQ(Shown(), "Найдено {0} {1}");
  EXPECT_TRUE(log.ContainsError("[LocalizedField] Can't show key : Found, Can't identify case."));
}

TEST_F(LocalizedLabels, AFormatErrorLogsAndShowsTheRawText) {
  auto* binding = MakeLabel();
  binding->SetKeyFormat("Braces", {});
  EXPECT_EQ(Shown(), "Use {0} here") << "no arguments: shown as stored";
  binding->SetKeyFormat("Broken", {1, 2});
  // The highest item in the stored text is {1:X}, so the tag became {2}. The specifier X is what
  // the formatter rejects.
  EXPECT_EQ(Shown(), "{2} {1:X}");
  EXPECT_TRUE(log.ContainsError("[LocalizedField] Can't show key : Broken"));
}

TEST_F(LocalizedLabels, WithoutAControllerTheyShowNothing) {
  kiln::Destroy(&localization->GetGameObject());
  // The localization pointer is stale from here on, so the rest of the test uses only the binding
  // and the label.
  engine.FlushDestroys();
  auto* binding = MakeLabel("Greeting");
  EXPECT_EQ(Shown(), "");
  binding->SetKey("Found");
  EXPECT_EQ(Shown(), "");
}

}  // namespace
