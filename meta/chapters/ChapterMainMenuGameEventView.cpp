/*
 * Shows on the main menu where the next chapter begins and opens the chapters list on a tap.
 * Outside a ceremony the text follows the player's progress, read afresh on enable, after a cloud
 * save is applied and on a language change. During a chapter change the event record decides
 * instead: SetupViewState puts the widget and the menu background on the previous chapter, and
 * UpdateViewState moves both to the new one.
 */
#include "meta/chapters/ChapterMainMenuGameEventView.h"

#include "analytics/AnalyticsController.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/tween/Tweening.h"
#include "foundation/localization/Localization.h"
#include "meta/chapters/ChaptersDialogController.h"
#include "meta/mainmenu/ChapterMainMenuGameEvent.h"
#include "online/CloudSaveManager.h"
#include "meta/MetaSound.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/mainscreen/MainMenuPanelController.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

namespace {
const Corvane::Models::Data::Settings::Chapters::ChaptersSettings& Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().ChaptersSettings;
}
}  // namespace

int ChapterMainMenuGameEventView::CurrentChapterID() {
  return Settings().ChapterByLevel(Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId());
}

void ChapterMainMenuGameEventView::OnEnable() {
  SetText(CurrentChapterID());
  // An applied save can change the unlocked level, so the chapter is worked out again rather than
  // remembered.
  cloudSaveApply_ = Corvane::Modules::CloudSave::CloudSaveManager::Instance().OnCloudSaveApply.Add(
      [this] { SetText(CurrentChapterID()); });
  auto* localization = Extensions::Localization::Localization::Instance();
  if (auto* controller = localization ? localization->Controller() : nullptr)
    languageChange_ = controller->AddOnLanguageChange([this] { SetText(CurrentChapterID()); });
}

void ChapterMainMenuGameEventView::OnDisable() {
  // Both handlers capture this, so they are dropped here; OnEnable subscribes again.
  cloudSaveApply_.Reset();
  languageChange_.Reset();
}

void ChapterMainMenuGameEventView::SetText(int chapterIndex) {
  auto* label = infoText.Get();
  if (!label) return;
  // ChapterMaxLevel gives the first level after the chapter: for a first chapter of 20 levels it
  // is 21. The last chapter has no next one, so it takes the other text.
  if (chapterIndex < Settings().LastChapterIndex())
    label->SetKeyFormat("GameEvent.Chapter.Info", {std::to_string(Settings().ChapterMaxLevel(chapterIndex))});
  else
    label->SetKey("Common.CommingSoon");
}

void ChapterMainMenuGameEventView::UpdateViews(int chapterIndex) {
  SetText(chapterIndex);
  if (MainMenuPanelController* panel = mainMenuPanelController.Get()) panel->UpdateBackground(chapterIndex);
}

void ChapterMainMenuGameEventView::SetupViewState(const BaseMainMenuGameEvent& gameEvent) {
  if (const auto* chapter = dynamic_cast<const ChapterMainMenuGameEvent*>(&gameEvent))
    UpdateViews(chapter->PreviouslyChapterId);
}

kiln::Tween ChapterMainMenuGameEventView::UpdateViewState(const BaseMainMenuGameEvent& gameEvent) {
  if (const auto* chapter = dynamic_cast<const ChapterMainMenuGameEvent*>(&gameEvent)) UpdateViews(chapter->ChapterId);
  // The change is already made, so the caller gets an empty sequence with nothing to wait for.
  return kiln::Tweening::NewSequence();
}

void ChapterMainMenuGameEventView::OnClick() {
  if (auto* dialog = Corvane::Dialogs::DialogsManager::Instance()->ShowChaptersDialog())
    dialog->InitializeDialog(Corvane::Dialogs::ChaptersDialogController::Mode::Default, CurrentChapterID(), -1);
  Corvane::Meta::PlaySound(Corvane::Audio::AudioActionType::ChaptersClick);
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackChaptersClick(
      Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId());
  EventClick.Raise();
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
