/*
 * Checks the settings page and its parts: the sound and music switches, the language choice, the
 * support mail and the web links. The fixture sets up a mixer and an audio controller that counts
 * the switch sound, and tests read results from the mixer, the stored preferences and the record
 * of opened links. Many objects follow one order: they are created inactive, given their
 * components and fields, and then activated, so that the components wake with their fields in
 * place.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/PointerEventData.h"
#include "engine/media/AudioMixer.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/UriHelper.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/BaseAudioActionController.h"
#include "shell/mainscreen/SettingsPanelController.h"
#include "shell/mainscreen/settings/ChoiceLanguageView.h"
#include "shell/mainscreen/settings/OpenEmail.h"
#include "shell/mainscreen/settings/SwitchOnOffSetting.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Utils::UriHelper;
using Corvane::Views::MainScreen::SettingsPanelController;
using Corvane::Views::MainScreen::Settings::ChoiceLanguageView;
using Corvane::Views::MainScreen::Settings::OpenEmail;
using Corvane::Views::MainScreen::Settings::OpenUrlBrowser;
using Corvane::Views::MainScreen::Settings::SwitchOnOffSetting;

// text, its RFC 3986 encoding
struct EscapeCase {
  const char* text;
  const char* encoded;
};

class Escape : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, KeepsOnlyTheUnreservedCharacters) {
  // Compares the full string, so both a character escaped needlessly and one left out are caught.
  EXPECT_EQ(UriHelper::EscapeDataString(GetParam().text), GetParam().encoded);
}

// Escaping works on UTF-8 bytes, not on characters: ß is the two bytes C3 9F and becomes %C3%9F. A
// space becomes %20 and a literal plus %2B, so the two stay distinct. Empty text stays empty.
INSTANTIATE_TEST_SUITE_P(Table, Escape,
                         testing::Values(EscapeCase{"straße", "stra%C3%9Fe"}, EscapeCase{"ёж", "%D1%91%D0%B6"},
                                         EscapeCase{"a b+c", "a%20b%2Bc"}, EscapeCase{"A-z.0_9~", "A-z.0_9~"},
                                         EscapeCase{"x/y?z=1&w#", "x%2Fy%3Fz%3D1%26w%23"}, EscapeCase{"", ""}));

class SoundRecorder : public Corvane::Audio::BaseAudioActionController {
 public:
  // Points to a counter owned by the fixture. It must be set before the first Play, which writes
  // through it unchecked.
  int* plays = nullptr;
  void Play(int) override { ++*plays; }
  void Stop() override {}
};

class SettingsPanelTest : public testing_support::EngineTest {
 protected:
  SettingsPanelTest() {
    // 5 is neither the off value (-80) nor the on value (0) that the tests expect, so reading one
    // of those proves that the switch wrote it.
    mixer.ExposeParameter(AudioController::kSoundKey, 5);
    mixer.ExposeParameter(AudioController::kMusicKey, 5);
    auto* audioObject = kiln::GameObject::Create("Audio");
    // Kept inactive until the groups and the recorder are assigned, so the controller does not
    // wake half filled.
    audioObject->SetActive(false);
    auto* audio = audioObject->AddComponent<AudioController>();
    audio->soundGroup = mixer.AddGroup("Sound");
    audio->musicGroup = mixer.AddGroup("Music");
    auto* recorder = audioObject->AddComponent<SoundRecorder>();
    recorder->audioActionType = AudioActionType::SettingsSwitch;
    recorder->plays = &switchSounds;
    audio->actionAudioSources.emplace_back(recorder);
    audioObject->SetActive(true);
    kiln::UrlHandler::ClearRecord();
  }
  // The record of links and the network state are static and outlast a test. Resetting them here
  // also covers a test that stopped while offline.
  ~SettingsPanelTest() override {
    kiln::UrlHandler::ClearRecord();
    kiln::Application::SetInternetReachability(kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // The key names the mixer parameter that the switch controls. The caller still has to initialise
  // the switch, directly or through the page's BeforeShow, before its state means anything.
  SwitchOnOffSetting* MakeSwitch(const char* key) {
    auto* rect = kiln::CreateUIObject(std::string("Switch") + key);
    auto* slider = rect->GetGameObject().AddComponent<kiln::Slider>();
    auto* sw = rect->GetGameObject().AddComponent<SwitchOnOffSetting>();
    sw->slider = slider;
    sw->keyVolumeMusic_ = key;
    return sw;
  }

  // Starts from 1, which no test expects, so a failed lookup fails the caller's comparison too.
  // EXPECT is used because GoogleTest's ASSERT macros cannot return from a function with a result.
  float Volume(const char* key) const {
    float value = 1;
    EXPECT_TRUE(mixer.GetFloat(key, value));
    return value;
  }

  // Calls the click handler directly, so neither the slider's position nor a raycast plays a part.
  static void Tap(SwitchOnOffSetting& sw) {
    kiln::PointerEventData data;
    sw.OnPointerClick(data);
  }

  kiln::AudioMixer mixer;
  int switchSounds = 0;
};

// The switch takes its new state at the tap, while the callback waits for the slider to land. The
// tap at 0 s turns it on and sounds; the one at 0.1 s sounds but changes nothing; by 0.3 s the
// landing has made the third sound and the only callback. Had the second tap counted, the switch
// would have gone back to off.
TEST_F(SettingsPanelTest, ASecondTapDuringTheGlideIsIgnoredButStillSounds) {
  SwitchOnOffSetting* sw = MakeSwitch(AudioController::kSoundKey);
  std::vector<bool> changes;
  sw->ReInit(false, [&](bool on) { changes.push_back(on); });
  EXPECT_TRUE(changes.empty()) << "Init makes no callback";
  EXPECT_EQ(Volume(AudioController::kSoundKey), -80);

  Tap(*sw);
  Tick(0.1f);
  Tap(*sw);
  EXPECT_EQ(switchSounds, 2);
  EXPECT_TRUE(sw->CurrentState());
  Tick(0.2f);
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_EQ(Volume(AudioController::kSoundKey), 0);
  EXPECT_EQ(switchSounds, 3) << "the landing sound";
  EXPECT_FLOAT_EQ(sw->slider.Get()->Value(), 1);
}

TEST_F(SettingsPanelTest, OnlyADragToTheOtherSideFlipsTheSwitch) {
  SwitchOnOffSetting* sw = MakeSwitch(AudioController::kMusicKey);
  // No callback is given, so this test covers the state alone.
  sw->Init(true, nullptr);
  kiln::PointerEventData data;
  sw->OnBeginDrag(data);
  // Each delta is one step of the drag, not the distance since it began. An on switch ignores 12
  // units upward and 4 to the right, while 4 to the left flip it at once, before the drag has
  // ended.
  data.delta = {0, 12};
  sw->OnDrag(data);
  data.delta = {4, 0};
  sw->OnDrag(data);
  EXPECT_TRUE(sw->CurrentState()) << "vertical or rightward steps leave an on switch on";
  data.delta = {-4, 0};
  sw->OnDrag(data);
  EXPECT_FALSE(sw->CurrentState());
  sw->OnEndDrag(data);
}

TEST_F(SettingsPanelTest, ThePageShowsTheStoredSwitchesAndStoresChanges) {
  auto& system = GameSettings::Instance().PlayerSystemSettings;
  // The two stored values differ, so a page that mixed up the two switches would fail the checks
  // after BeforeShow.
  system.SoundActivity(false);
  system.MusicActivity(true);
  auto* pageObject = kiln::GameObject::Create("Settings");
  pageObject->SetActive(false);
  auto* page = pageObject->AddComponent<SettingsPanelController>();
  page->soundSwitchOnOffSetting = MakeSwitch(AudioController::kSoundKey);
  page->musicSwitchOnOffSetting = MakeSwitch(AudioController::kMusicKey);
  auto* restore = kiln::GameObject::Create("Restore");
  auto* cheat = kiln::GameObject::Create("Cheat");
  page->restorePurchasesPanel = restore;
  page->cheatPanelButton = cheat;
  pageObject->SetActive(true);

  page->BeforeShow();
  EXPECT_FALSE(page->soundSwitchOnOffSetting.Get()->CurrentState());
  EXPECT_TRUE(page->musicSwitchOnOffSetting.Get()->CurrentState());
  EXPECT_EQ(Volume(AudioController::kSoundKey), -80);
  EXPECT_EQ(Volume(AudioController::kMusicKey), 0);
  EXPECT_FALSE(restore->ActiveSelf()) << "no restore of purchases on this platform";
  EXPECT_FALSE(cheat->ActiveSelf()) << "the remote switch is off";

  Tap(*page->soundSwitchOnOffSetting.Get());
  // Waits out the glide, because the change is passed on when the slider lands.
  Tick(0.3f);
  EXPECT_TRUE(system.SoundActivity());
  // The default of -1 tells a key that was not stored apart from a stored 0.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt(Corvane::Models::Data::Settings::PlayerSystemSettings::kSoundActivity, -1), 1);
  EXPECT_EQ(Volume(AudioController::kSoundKey), 0);
}

TEST(ChoiceLanguage, TheCurrentLanguageIsSelected) {
  EXPECT_EQ(ChoiceLanguageView::IndexOf({"de", "en", "fr"}, "fr"), 2);
  // A language that is not in the list falls back to the first entry instead of a negative index.
  EXPECT_EQ(ChoiceLanguageView::IndexOf({"de", "en", "fr"}, "xx"), 0);
}

TEST_F(SettingsPanelTest, TheMailCarriesTheDeviceFactsEncodedAndUnlogged) {
  Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(6);
  // With level 6 unlocked the mail says 7, the same one-above rule as the play button's title.
  const std::string body = OpenEmail::BuildBody();
  // rfind with position 0 can only match at the start, so this tests a prefix: eight line breaks
  // that leave room for the player's text, then the dashed rule and the notice.
  EXPECT_EQ(body.rfind(std::string(8, '\n') + std::string(33, '-') + "\nDo not delete the important information below.\n", 0),
            0u);
  EXPECT_NE(body.find("\nLevel: 7\n"), std::string::npos);
  // Each label is searched with a line break before it, so it must begin a line of its own.
  for (const char* line : {"Platform Version: ", "Model: ", "Device: ", "Screen: ", "Level Language: ", "App Version: "})
    EXPECT_NE(body.find(std::string("\n") + line), std::string::npos) << line;

  // Only the subject and the body are escaped; the address goes in as it is, with its @ intact.
  const std::string link = OpenEmail::MailtoLink("help@x.example", OpenEmail::kSubject, "a b+c");
  EXPECT_EQ(link, "mailto:help@x.example?subject=Runeleaf%3A%20Crosswords&body=a%20b%2Bc");

  auto* object = kiln::GameObject::Create("Mail");
  object->SetActive(false);
  auto* mail = object->AddComponent<OpenEmail>();
  mail->Url = "help@x.example";
  object->SetActive(true);
  mail->OnClick();
  ASSERT_EQ(kiln::UrlHandler::Opened().size(), 1u);
  const std::string& opened = kiln::UrlHandler::Opened()[0];
  EXPECT_EQ(opened.rfind("mailto:help@x.example?subject=Runeleaf%3A%20Crosswords&body=%0A%0A%0A%0A%0A%0A%0A%0A", 0), 0u);
  // A plus in a mailto link stands for itself, not for a space, so spaces must appear as %20.
  EXPECT_EQ(opened.find('+'), std::string::npos);
  // The link contains the word body as a parameter, so finding it in the log would mean that the
  // link, and the device facts with it, had been written there.
  for (const kiln::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find("body"), std::string::npos) << entry.message;
}

// The click event is raised whether or not there is a network; only the opening depends on it. The
// final list has a single entry, which also shows that the offline click was dropped and not saved
// for later.
TEST_F(SettingsPanelTest, OfflineALinkOpensNothing) {
  auto* object = kiln::GameObject::Create("Link");
  object->SetActive(false);
  auto* button = object->AddComponent<kiln::Button>();
  auto* link = object->AddComponent<OpenUrlBrowser>();
  link->Url = "https://runeleaf.example/privacy";
  object->SetActive(true);
  int clicks = 0;
  auto token = link->OnUrlClick.Add([&] { ++clicks; });
  kiln::Application::SetInternetReachability(kiln::NetworkReachability::NotReachable);
  button->OnClick.Raise();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(kiln::UrlHandler::Opened().empty());
  kiln::Application::SetInternetReachability(kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
  button->OnClick.Raise();
  EXPECT_EQ(kiln::UrlHandler::Opened(), std::vector<std::string>{"https://runeleaf.example/privacy"});
}

TEST_F(SettingsPanelTest, ALinkWithoutAnAddressCannotBeUsed) {
  auto* object = kiln::GameObject::Create("Link");
  object->SetActive(false);
  auto* button = object->AddComponent<kiln::Button>();
  // The address is left unset, and waking the component in this state is what turns the button
  // off.
  object->AddComponent<OpenUrlBrowser>();
  object->SetActive(true);
  EXPECT_FALSE(button->interactable);
}

}  // namespace
