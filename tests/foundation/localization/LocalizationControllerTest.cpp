/*
 * Checks the route from a key to the shown text: the provider offers the languages in use, the
 * controller picks one and looks keys up in its table, and a singleton component owns the
 * controller. The choice at start-up comes from a stored language and is written back. Later
 * changes swap the table and call subscribers. The tests use a small English and Russian set, and
 * a store that records its writes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Log.h"
#include "foundation/localization/CompositeFormatter.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationController.h"
#include "foundation/localization/LocalizationProvider.h"
#include "LocalizationFixtures.h"
#include "support/EngineFixture.h"

namespace {

using Extensions::Localization::FormatArg;
using Extensions::Localization::FormatError;
using Extensions::Localization::Localization;
using Extensions::Localization::LocalizationController;
using Extensions::Localization::LocalizationProvider;
using Extensions::Localization::SystemLanguage;
using localization_testing::EnglishRussian;
using localization_testing::Settings;
using localization_testing::StoredLanguage;

TEST(LocalizationProvider, OffersOnlyTheSourcesInUse) {
  LocalizationProvider provider(EnglishRussian());
  EXPECT_EQ(provider.GetLanguagesList(), (std::vector{SystemLanguage::English, SystemLanguage::Russian}));
  EXPECT_TRUE(provider.IsExist(SystemLanguage::Russian));
  EXPECT_FALSE(provider.IsExist(SystemLanguage::German));
  // A language that is not offered is replaced by the second argument; one that is offered is
  // returned unchanged.
  EXPECT_EQ(provider.SupportedLanguage(SystemLanguage::German, SystemLanguage::English), SystemLanguage::English);
  EXPECT_EQ(provider.SupportedLanguage(SystemLanguage::Russian, SystemLanguage::English), SystemLanguage::Russian);
  EXPECT_TRUE(provider.LogIfValueIsNull());
  EXPECT_EQ(provider.GetDefaultLanguage(), SystemLanguage::English);
}

// Catches the exception by hand because its text is checked as well; FAIL ends the test if nothing
// is thrown.
TEST(LocalizationProvider, ALanguageWithoutATableIsAnError) {
  LocalizationProvider provider(EnglishRussian());
  try {
    provider.GetLocalization(SystemLanguage::German);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "File from language German is not exist");
  }
}

// German is switched off but listed first, so its keys are the ones returned and C does not
// appear.
TEST(LanguageSettings, KeysComeFromTheFirstSourceEvenWhenNotInUse) {
  auto settings = Settings({{SystemLanguage::German, false, {{"A", "1"}, {"B", "2"}}},
                            {SystemLanguage::English, true, {{"C", "3"}}}});
  EXPECT_EQ(settings->GetKeys(), (std::vector<std::string>{"A", "B"}));
}

// The order of the members matters: the log listens before the controller is built, the store
// exists before it is passed on, and the token is destroyed before the controller. The
// subscription is made after construction, so the count of changes leaves out the start-up.
class Controller : public testing::Test {
 protected:
  explicit Controller(SystemLanguage stored = SystemLanguage::English)
      : store(stored), controller(std::make_shared<LocalizationProvider>(EnglishRussian()), store) {
    token = controller.AddOnLanguageChange([this] { ++changes; });
  }

  kiln::LogCapture log;
  StoredLanguage store;
  LocalizationController controller;
  kiln::Subscription token;
  int changes = 0;
};

// An empty key is an accepted input, unlike an empty text found under a real key, which logs a
// warning.
TEST_F(Controller, AnEmptyKeyGivesTheEmptyTextAndLogsNothing) {
  EXPECT_EQ(controller.Get(""), "");
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(Controller, AnUnknownKeyShowsInBrackets) {
  EXPECT_EQ(controller.Get("Key.Name"), "[Key.Name]");
  EXPECT_FALSE(controller.Has("Key.Name"));
}

// Without arguments the text is not parsed, so braces in it come through as they are.
TEST_F(Controller, ASimpleTextIsFormattedOnlyWithArguments) {
  EXPECT_EQ(controller.Get("Braces"), "Use {0} here");
  EXPECT_EQ(controller.GetFormatted("Braces", {"this"}), "Use this here");
}

TEST_F(Controller, AnEmptyTextLogsTheKeyAndLanguage) {
  EXPECT_EQ(controller.Get("Empty"), "");
  EXPECT_TRUE(log.ContainsWarning("[LocalizationController] Error for key : Empty, language : English"));
}

// A faulty format or an argument the rules cannot handle is thrown to the caller, not turned into
// a fallback text. GetRaw skips formatting and so gives the placeholders back.
TEST_F(Controller, FormatAndCaseErrorsReachTheCaller) {
  EXPECT_THROW(controller.GetFormatted("Broken", {1, 2}), FormatError);
  EXPECT_EQ(controller.GetRaw("Found"), "Found {0} {1}");
  controller.SetLanguage(SystemLanguage::Russian);
  EXPECT_THROW(controller.GetFormatted("Found", {"many"}), std::runtime_error) << "Russian rules take numbers only";
  EXPECT_EQ(controller.GetRaw("Key.Name"), "[Key.Name]");
  EXPECT_EQ(controller.GetRaw(""), "");
}

TEST_F(Controller, SwitchesTablesAndTellsEveryChange) {
  EXPECT_EQ(controller.GetFormatted("Found", {3}), "Found 3 words");
  controller.SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(controller.GetActual(), SystemLanguage::Russian);
  EXPECT_EQ(controller.GetFormatted("Found", {3}), "Найдено 3 слова");
  EXPECT_EQ(changes, 1);

  controller.SetLanguage(SystemLanguage::Russian);
  // Setting the current language again still calls the subscribers, so they must cope with a call
  // in which nothing changed.
  EXPECT_EQ(changes, 2) << "the same language is announced again";
  // The single write comes from building the controller; neither SetLanguage call adds one.
  EXPECT_EQ(store.writes.size(), 1u) << "only the start-up stores the language";
}

// The key exists in the English table, but with Russian active it reads as missing.
TEST_F(Controller, NeverFallsBackToTheDefaultTable) {
  controller.SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(controller.Get("Braces"), "[Braces]");
}

// The request is dropped without an exception: the language stays and no subscriber is called.
TEST_F(Controller, IgnoresALanguageWithoutASourceInUse) {
  controller.SetLanguage(SystemLanguage::German);
  controller.SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(controller.GetActual(), SystemLanguage::English);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(controller.IsExist(SystemLanguage::German));
}

TEST_F(Controller, ResetReturnsToTheDefaultAndTells) {
  controller.SetLanguage(SystemLanguage::Russian);
  controller.ResetLanguage();
  EXPECT_EQ(controller.GetActual(), SystemLanguage::English);
  EXPECT_EQ(controller.GetDefault(), SystemLanguage::English);
  EXPECT_EQ(controller.Get("Greeting"), "Hello");
  // One call for the switch to Russian and one for the reset.
  EXPECT_EQ(changes, 2);
}

// Covers both ways to end a subscription: handing the token back, and letting it go out of scope.
TEST_F(Controller, ARemovedOrDroppedTokenHearsNothing) {
  controller.RemoveOnLanguageChange(token);
  {
    int other = 0;
    // The callback refers to a local, so the subscription must not outlive this block. The token
    // is declared after the local and is therefore destroyed first.
    auto scoped = controller.AddOnLanguageChange([&] { ++other; });
  }
  controller.SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(changes, 0);
}

// Columns: stored language, the language the controller starts on.
struct StartRow {
  SystemLanguage stored;
  SystemLanguage actual;
};

class ControllerStart : public testing::TestWithParam<StartRow> {};

TEST_P(ControllerStart, UsesTheStoredLanguageWhenItHasATableAndStoresTheResult) {
  StoredLanguage store(GetParam().stored);
  LocalizationController controller(std::make_shared<LocalizationProvider>(EnglishRussian()), store);
  EXPECT_EQ(controller.GetActual(), GetParam().actual);
  // Exactly one write is expected, even when the stored language was already the right one.
  EXPECT_EQ(store.writes, (std::vector{GetParam().actual}));
}

// The last two rows have no table to start on, so the default English is used and stored in place
// of what was there.
INSTANTIATE_TEST_SUITE_P(Languages, ControllerStart,
                         testing::Values(StartRow{SystemLanguage::Russian, SystemLanguage::Russian},
                                         StartRow{SystemLanguage::English, SystemLanguage::English},
                                         StartRow{SystemLanguage::German, SystemLanguage::English},
                                         StartRow{SystemLanguage::Unknown, SystemLanguage::English}));

// The stored Russian does have a table, yet the start still fails: the default must be usable
// whatever language is chosen.
TEST(ControllerStartFailure, ADefaultLanguageWithoutATableStopsTheStart) {
  StoredLanguage store(SystemLanguage::Russian);
  auto settings = EnglishRussian();
  settings->defaultLang = SystemLanguage::German;
  EXPECT_THROW(LocalizationController(std::make_shared<LocalizationProvider>(settings), store), std::runtime_error);
}

// Uses the engine fixture because these tests create game objects and components.
class LocalizationSingleton : public testing_support::EngineTest {};

TEST_F(LocalizationSingleton, BuildsTheControllerFromItsFieldsWhenCreated) {
  auto store = std::make_shared<StoredLanguage>(SystemLanguage::Russian);
  auto* object = kiln::GameObject::Create("Localization");
  // The object is already active, so the settings and the store go in with the constructor and the
  // controller is ready when AddComponent returns.
  auto* localization = object->AddComponent<Localization>(EnglishRussian(), store);
  ASSERT_NE(localization->Controller(), nullptr);
  EXPECT_EQ(Localization::Instance(), localization);
  EXPECT_EQ(localization->Controller()->Get("Greeting"), "Привет");
}

TEST_F(LocalizationSingleton, FieldsSetBeforeActivationAreUsed) {
  auto* object = kiln::GameObject::Create("Localization");
  // Holds back the building of the controller, so the fields can be filled one by one. It is built
  // when the object is switched on.
  object->SetActive(false);
  auto* localization = object->AddComponent<Localization>();
  localization->settings = EnglishRussian();
  localization->actualLanguageProvider = std::make_shared<StoredLanguage>(SystemLanguage::English);
  object->SetActive(true);
  ASSERT_NE(localization->Controller(), nullptr);
  EXPECT_EQ(localization->Controller()->Get("Greeting"), "Hello");
}

// With no component in the scene, Instance creates an object of its own, named after the type.
// Nothing has filled its fields, so callers must expect a null controller.
TEST_F(LocalizationSingleton, CreatedWithoutFieldsItHasNoController) {
  auto* localization = Localization::Instance();
  ASSERT_NE(localization, nullptr);
  EXPECT_EQ(localization->Controller(), nullptr);
  EXPECT_EQ(localization->GetGameObject().Name(), "[Singleton] Localization");
}

// The same setting makes the controller's constructor throw; the component logs that message
// instead and stays in the scene without a controller.
TEST_F(LocalizationSingleton, ADefaultWithoutATableLogsTheErrorAndLeavesNoController) {
  auto settings = EnglishRussian();
  settings->defaultLang = SystemLanguage::German;
  auto* object = kiln::GameObject::Create("Localization");
  auto* localization =
      object->AddComponent<Localization>(settings, std::make_shared<StoredLanguage>(SystemLanguage::English));
  EXPECT_EQ(localization->Controller(), nullptr);
  EXPECT_TRUE(log.ContainsError("File from language German is not exist"));
}

}  // namespace
