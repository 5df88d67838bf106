/*
 * Builds the settings page in code, object by object, and hands the controller what it needs
 * later: the two switches, the restore and cheat rows and the button subscriptions. Build gives
 * each row helper an index, which alone sets the row's vertical place, so the order of the calls
 * is free to decide what draws on top. Row makes the shared background and caption, and Switch,
 * ButtonRow, LinkRow and Language add their own controls to it.
 */
#include "shell/mainscreen/settings/SettingsPanelTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/localization/LocalizedComponent.h"
#include "shell/audio/AudioController.h"
#include "shell/mainscreen/settings/BuildVersionView.h"
#include "shell/mainscreen/settings/ChoiceLanguageView.h"
#include "shell/mainscreen/settings/LayoutChoiceLanguage.h"
#include "shell/mainscreen/settings/OnClickSound.h"
#include "shell/mainscreen/settings/OpenEmail.h"
#include "shell/mainscreen/settings/PrivacyPolicyView.h"

namespace Corvane::Views::MainScreen::Settings {

namespace {

// The page's look: the main screen's greens with cream rows and amber switches.
constexpr kiln::Color kBackground{0.16f, 0.3f, 0.22f, 1};
constexpr kiln::Color kRow{0.97f, 0.95f, 0.89f, 1};
constexpr kiln::Color kRowText{0.17f, 0.22f, 0.18f, 1};
constexpr kiln::Color kTitle{0.97f, 0.95f, 0.89f, 1};
constexpr kiln::Color kTrackOff{0.62f, 0.64f, 0.6f, 1};
constexpr kiln::Color kTrackOn{0.96f, 0.7f, 0.26f, 1};
constexpr kiln::Color kKnob{1, 1, 1, 1};
constexpr kiln::Color kListItem{0.93f, 0.9f, 0.82f, 1};
constexpr kiln::Color kListSelected{0.96f, 0.7f, 0.26f, 1};
constexpr kiln::Color kVersion{0.8f, 0.85f, 0.8f, 1};
constexpr float kRowWidth = 900;
constexpr float kRowHeight = 120;
// Together with the row height this makes one step of 120 + 24 = 144 from row to row.
constexpr float kRowGap = 24;
constexpr float kTopY = -200;  // below the header band
constexpr float kFontSize = 46;
constexpr float kTitleFontSize = 72;
constexpr float kSwitchWidth = 200;
constexpr float kSwitchHeight = 80;
constexpr float kLanguageItemHeight = 84;
constexpr float kSpriteSide = 64;

// Makes a stretched label that ignores the pointer, so clicks reach the control around it. With a
// key, a LocalizedComponent is added to supply the text; an empty key leaves the text to the
// caller, as for the switch's state word and the dropdown's caption.
kiln::RichTextLabel* Text(const std::string& name, kiln::Transform& parent, const std::string& key, kiln::TextAlignment alignment,
                          float size, kiln::Color color) {
  kiln::RectTransform* rect = kiln::CreateStretchedUIObject(name, &parent);
  auto* label = rect->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetAlignment(alignment);
  label->SetFontSize(size);
  label->SetColor(color);
  if (!key.empty()) {
    auto* localized = rect->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
    // Assigned before the key, so the label is in place when SetKey is called.
    localized->label_ = label;
    localized->SetKey(key);
  }
  return label;
}

// A cream row `index` rows below the title, with its caption on the left.
kiln::RectTransform* Row(const std::string& name, kiln::Transform& page, int index, const std::string& key,
                         kiln::TextAlignment alignment = kiln::TextAlignment::Left) {
  // Row 0 has its top at -200, and row 3 at -200 - 3 * 144 = -632.
  const float y = kTopY - static_cast<float>(index) * (kRowHeight + kRowGap);
  kiln::RectTransform* row = kiln::CreateAnchoredUIObject(name, &page, {0.5f, 1}, {kRowWidth, kRowHeight}, {0, y});
  // The pivot moves to the top edge and the position is set again after it, so y is where the
  // row's top lies, not its centre.
  row->SetPivot({0.5f, 1});
  row->SetAnchoredPosition({0, y});
  row->GetGameObject().AddComponent<kiln::Image>()->SetColor(kRow);
  kiln::RectTransform* caption = kiln::CreateStretchedUIObject("Caption", row);
  // Keeps the caption 40 units away from both sides of the row.
  caption->SetOffsetMin({40, 0});
  caption->SetOffsetMax({-40, 0});
  Text("Text", *caption, key, alignment, kFontSize, kRowText);
  return row;
}

// Builds the track, fill, knob and state word, then joins them in a SwitchOnOffSetting. No mixer
// group is assigned, so the switch later picks the audio controller's group by volumeKey. It is
// returned without a state or a callback; ReInit supplies both.
SwitchOnOffSetting* Switch(kiln::RectTransform& row, const char* volumeKey) {
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject("Switch", &row, {1, 0.5f}, {kSwitchWidth, kSwitchHeight}, {-150, 0});
  kiln::GameObject& object = rect->GetGameObject();
  auto* track = object.AddComponent<kiln::Image>();
  track->SetSprite(kiln::Sprite::Create("switch_track", kSpriteSide, kSpriteSide));
  track->SetColor(kTrackOff);
  auto* slider = object.AddComponent<kiln::Slider>();
  slider->interactable = false;  // the switch takes the pointer, not the slider
  // Becomes the slider's fillRect, so the amber part follows the value that the switch animates.
  kiln::RectTransform* fill = kiln::CreateStretchedUIObject("Fill", rect);
  auto* fillImage = fill->GetGameObject().AddComponent<kiln::Image>();
  fillImage->SetColor(kTrackOn);
  // Fill and knob both ignore the pointer, so taps and drags land on the track's object, which
  // carries the switch.
  fillImage->raycastTarget = false;
  slider->fillRect = fill;
  // Eight units less than the track's height: a 72 by 72 knob on a track 80 high.
  kiln::RectTransform* knob = kiln::CreateAnchoredUIObject("Knob", rect, {0, 0.5f}, {kSwitchHeight - 8, kSwitchHeight - 8});
  auto* knobImage = knob->GetGameObject().AddComponent<kiln::Image>();
  knobImage->SetSprite(kiln::Sprite::Create("switch_knob_disc", kSpriteSide, kSpriteSide));
  knobImage->SetColor(kKnob);
  knobImage->raycastTarget = false;
  slider->handleRect = knob;
  // The state's word beside the switch.
  kiln::RectTransform* state = kiln::CreateAnchoredUIObject("State", &row, {1, 0.5f}, {110, kRowHeight}, {-330, 0});
  // The empty key makes Text add no LocalizedComponent; the one added next gets its key from the
  // switch whenever the state's word changes.
  kiln::RichTextLabel* stateText = Text("Text", *state, "", kiln::TextAlignment::Right, kFontSize, kRowText);
  auto* localized = stateText->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = stateText;
  auto* sw = object.AddComponent<SwitchOnOffSetting>();
  sw->slider = slider;
  sw->labelValue = localized;
  sw->onKey = "MainScreen.Settings.On";
  sw->offKey = "MainScreen.Settings.Off";
  sw->keyVolumeMusic_ = volumeKey;
  return sw;
}

// Makes the whole row a button with a click sound but no action; the caller subscribes to OnClick.
kiln::Button* ButtonRow(const std::string& name, kiln::Transform& page, int index, const std::string& key) {
  kiln::RectTransform* row = Row(name, page, index, key, kiln::TextAlignment::Center);
  auto* button = row->GetGameObject().AddComponent<kiln::Button>();
  row->GetGameObject().AddComponent<OnClickSound>();
  return button;
}

// Link has to be a component with a Url member, such as OpenUrlBrowser or the OpenEmail derived
// from it.
template <class Link>
Link* LinkRow(const std::string& name, kiln::Transform& page, int index, const std::string& key, const std::string& url) {
  kiln::RectTransform* row = Row(name, page, index, key, kiln::TextAlignment::Center);
  // Added before the link, whose Awake looks for a button on the same object.
  row->GetGameObject().AddComponent<kiln::Button>();
  row->GetGameObject().AddComponent<OnClickSound>();
  auto* link = row->GetGameObject().AddComponent<Link>();
  link->Url = url;
  return link;
}

// Puts a dropdown on the right of the row, with its item list as a child that starts inactive.
void Language(kiln::Transform& page, int index) {
  kiln::RectTransform* row = Row("Language", page, index, "MainScreen.Settings.Language");
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject("Dropdown", row, {1, 0.5f}, {380, kRowHeight - 24}, {-230, 0});
  kiln::GameObject& object = rect->GetGameObject();
  object.AddComponent<kiln::Image>()->SetColor(kListItem);
  auto* dropdown = object.AddComponent<kiln::Dropdown>();
  dropdown->captionText = Text("Caption", *rect, "", kiln::TextAlignment::Center, kFontSize, kRowText);
  // The list opens below the row, over what follows it.
  kiln::RectTransform* list = kiln::CreateAnchoredUIObject("List", rect, {0.5f, 0}, {380, 0});
  // With the pivot on its top edge, the list grows downwards from the dropdown's lower edge as its
  // height changes.
  list->SetPivot({0.5f, 1});
  list->SetAnchoredPosition({0, 0});
  list->GetGameObject().AddComponent<kiln::Image>()->SetColor(kListItem);
  // The list is created with height 0 and gets its real one from this component. The value must
  // match itemHeight below, or the background would not fit the items: three languages give 3 * 84
  // = 252.
  list->GetGameObject().AddComponent<LayoutChoiceLanguage>()->heightOneElement = kLanguageItemHeight;
  list->GetGameObject().SetActive(false);
  dropdown->itemList = list;
  dropdown->itemHeight = kLanguageItemHeight;
  dropdown->itemColor = kListItem;
  dropdown->selectedItemColor = kListSelected;
  dropdown->itemTextColor = kRowText;
  dropdown->itemFontSize = kFontSize;
  object.AddComponent<OnClickSound>();
  object.AddComponent<ChoiceLanguageView>();
}

}  // namespace

// Meant to run once for a panel: it creates its objects without looking for earlier ones, so a
// second call would double the page and its subscriptions.
void SettingsPanelTemplate::Build(SettingsPanelController& panel) {
  kiln::Transform& page = panel.GetTransform();
  // Created first, so that what is built later draws over it.
  kiln::RectTransform* background = kiln::CreateStretchedUIObject("Background", &page);
  background->GetGameObject().AddComponent<kiln::Image>()->SetColor(kBackground);

  kiln::RectTransform* title = kiln::CreateAnchoredUIObject("Title", &page, {0.5f, 1}, {kRowWidth, 140}, {0, -100});
  Text("Text", *title, "MainScreen.Settings.Title", kiln::TextAlignment::Center, kTitleFontSize, kTitle)
      ->SetFontStyle(kiln::FontStyles::Bold);

  // Sets only the look and the keys of the two switches; the stored state and the callback have to
  // come through ReInit.
  panel.soundSwitchOnOffSetting = Switch(*Row("Sound", page, 0, "MainScreen.Settings.Sound"), Corvane::Audio::AudioController::kSoundKey);
  panel.musicSwitchOnOffSetting = Switch(*Row("Music", page, 1, "MainScreen.Settings.Music"), Corvane::Audio::AudioController::kMusicKey);

  // Index 2 stays free here for the language row, which is built further down.
  auto* privacy = LinkRow<OpenUrlBrowser>("PrivacyPolicy", page, 3, "MainScreen.Settings.PrivacyPolicy", kPrivacyPolicyUrl);
  // Goes on the link's own object and after it, because its Awake looks the link up there.
  privacy->GetGameObject().AddComponent<PrivacyPolicyView>();
  LinkRow<OpenUrlBrowser>("TermsOfUse", page, 4, "MainScreen.Settings.TermsOfUse", kTermsOfUseUrl);
  LinkRow<OpenEmail>("Support", page, 5, "MainScreen.Settings.Support", kSupportEmail);

  // The click handlers hold this reference and check it, so a click after the panel is gone does
  // nothing.
  kiln::Ref<SettingsPanelController> self = &panel;
  // Built before Exit but placed below it, as index 7 comes after 6.
  kiln::Button* restore = ButtonRow("RestorePurchases", page, 7, "MainScreen.Settings.RestorePurchases");
  panel.sceneBindings.Add(restore->OnClick.Add([self] {
    if (auto* p = self.Get()) p->RestorePurchases();
  }));
  // The whole row is handed over, not just the button. Rows have fixed places, so hiding one
  // leaves a gap and moves no other.
  panel.restorePurchasesPanel = &restore->GetGameObject();
  kiln::Button* exit = ButtonRow("Exit", page, 6, "MainScreen.Settings.Exit");
  panel.sceneBindings.Add(exit->OnClick.Add([self] {
    if (auto* p = self.Get()) p->Exit();
  }));
  kiln::Button* cheat = ButtonRow("CheatPanel", page, 8, "MainScreen.Settings.CheatPanel");
  panel.sceneBindings.Add(cheat->OnClick.Add([self] {
    if (auto* p = self.Get()) p->ShowCheatPanel();
  }));
  panel.cheatPanelButton = &cheat->GetGameObject();

  // The language row last among the rows built, so its open list draws over the
  // rows below it.
  Language(page, 2);

  // Anchored to the page's bottom edge, unlike the rows, so its distance from them changes with
  // the page's height.
  kiln::RectTransform* version = kiln::CreateAnchoredUIObject("Version", &page, {0.5f, 0}, {kRowWidth, 80}, {0, 260});
  // Sits on the Version object itself, next to the BuildVersionView added below, and not on a
  // child as Text would place it.
  auto* versionText = version->GetGameObject().AddComponent<kiln::RichTextLabel>();
  versionText->raycastTarget = false;
  versionText->SetAlignment(kiln::TextAlignment::Center);
  versionText->SetFontSize(36);
  versionText->SetColor(kVersion);
  version->GetGameObject().AddComponent<BuildVersionView>();
}

}  // namespace Corvane::Views::MainScreen::Settings
