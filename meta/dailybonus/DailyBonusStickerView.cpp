/*
 * Keeps the sticker's labels, colours and visibility in step with the stored daily-bonus page and
 * its cooldown. Reload redraws everything from PlayerInventory, while OnTimer only updates the
 * countdown between reloads. OnEnable subscribes to language and bonus changes and starts the
 * timer, and OnDisable undoes that; the button and unlocked-level subscriptions stay for the
 * component's life. All changes of the page come in through the inventory, as this class never
 * claims or draws anything itself.
 */
#include "meta/dailybonus/DailyBonusStickerView.h"

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "foundation/ApplicationHelper.h"
#include "foundation/localization/CompositeFormatter.h"
#include "foundation/localization/Localization.h"
#include "meta/dailybonus/DailyBonusDialogView.h"
#include "shell/TimerController.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen::MainMenu {

namespace {
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::DailyBonus::DailyBonusSettings;
using Extensions::Localization::CompositeFormatter;
using Extensions::Localization::FormatArg;

const DailyBonusSettings& Settings() { return Corvane::Models::Data::Settings::GameSettings::Instance().DailyBonusSettings; }

void SetActive(const kiln::Ref<kiln::RichTextLabel>& label, bool active) {
  if (kiln::RichTextLabel* l = label.Get()) l->GetGameObject().SetActive(active);
}

long long SecondsLeft() {
  const long long ticks = (DailyBonusSettings::CompleteTime() - kiln::DateTime::Now()).Ticks();
  // Rounds up to whole seconds: 0.2 seconds left gives 1, so 0 appears only when the end has been
  // reached.
  return ticks <= 0 ? 0 : (ticks + kiln::TimeSpan::kTicksPerSecond - 1) / kiln::TimeSpan::kTicksPerSecond;
}
}  // namespace

bool DailyBonusStickerView::IsActive() {
  return Settings().Unlocked() && (DailyBonusSettings::IsCooldownOver() || DailyBonusSettings::HasUnclaimedCard());
}

std::string DailyBonusStickerView::TimerText(long long secondsLeft) {
  if (secondsLeft < 0) secondsLeft = 0;
  // Hours are not wrapped into days: 90061 seconds gives 25, 1 and 1, shown as "25:01:01".
  const FormatArg args[] = {secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60};
  return CompositeFormatter::Format("{0:00}:{1:00}:{2:00}", args);
}

void DailyBonusStickerView::Awake() {
  if (kiln::Button* b = button.Get()) click_ = b->OnClick.Add([this] { OnClick(kPlacement); });
}

void DailyBonusStickerView::Start() {
  RefreshVisibility();
  // Not dropped in OnDisable, so a level unlocked while the component is disabled still updates
  // the view.
  unlockedLevel_ =
      Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelIdChanged.Add([this] { RefreshVisibility(); });
}

void DailyBonusStickerView::RefreshVisibility() {
  if (kiln::GameObject* view = stickerView.Get()) view->SetActive(Settings().Unlocked() && !Settings().Positions.empty());
}

void DailyBonusStickerView::OnEnable() {
  RefreshVisibility();
  Reload();
  auto* localization = Extensions::Localization::Localization::Instance();
  if (auto* controller = localization ? localization->Controller() : nullptr)
    languageChange_ = controller->AddOnLanguageChange([this] { Reload(); });
  bonusChange_ = PlayerInventory::Instance().DailyBonusChange.Add([this] {
    // Claiming the first card moves the complete time, so a running countdown has to be started
    // again with the new end.
    if (!DailyBonusSettings::IsCooldownOver()) StartTimer();
    Reload();
  });
  StartTimer();
}

void DailyBonusStickerView::OnDisable() {
  // Apart from quitting, the handlers go with the component, since they capture `this` and would
  // otherwise redraw a disabled sticker.
  if (Corvane::Utils::ApplicationHelper::IsQuitting()) return;
  languageChange_.Reset();
  bonusChange_.Reset();
  DropTimer();
}

void DailyBonusStickerView::Reload() {
  page_ = PlayerInventory::Instance().DailyBonusPage();
  // Falls to 0 once the cooldown is over, so a finished "6/6" turns into "0/6" and loses its grey
  // even before a new page is drawn.
  const int claimed = DailyBonusSettings::ClaimedCount();
  const int count = static_cast<int>(page_.Items.size());
  const bool over = DailyBonusSettings::IsCooldownOver();
  SetActive(labelFree, over);
  SetActive(labelTimer, !over);
  if (kiln::RichTextLabel* label = labelTimer.Get()) label->SetText(TimerText(SecondsLeft()));
  if (kiln::RichTextLabel* label = labelFree.Get())
    label->SetText(Corvane::Views::DailyBonus::DailyBonusDialogView::Localized(kFreeKey));
  if (kiln::RichTextLabel* label = labelCount.Get()) {
    const FormatArg args[] = {claimed, count};
    label->SetText(CompositeFormatter::Format("{0}/{1}", args));
  }
  // A page without cards also turns grey, as 0 of 0 counts as done.
  const bool grey = claimed >= count;
  if (auto* picture = img.Get()) picture->SetGrayscale(grey);
  for (auto& ref : labels)
    if (auto* text = ref.Get()) text->SetGrayscale(grey);
}

void DailyBonusStickerView::StartTimer() {
  // The old timer goes first, so two countdowns never drive the labels together, and none is left
  // when the cooldown proves to be over.
  DropTimer();
  if (DailyBonusSettings::IsCooldownOver()) return;
  timer_ = Corvane::Modules::Timer::TimerController::Instance()->PlayTimer(
      DailyBonusSettings::kTimerName, DailyBonusSettings::CompleteTime(),
      [this](long long seconds) { OnTimer(seconds); }, false, timerSubscription_);
}

void DailyBonusStickerView::DropTimer() {
  timerSubscription_.Reset();
  timer_.reset();
}

void DailyBonusStickerView::OnTimer(long long secondsLeft) {
  // A value of 0 only swaps the labels; the full reload waits for a value below 0. IsCooldownOver
  // is still false at the exact end, because it needs the complete time to be earlier than now.
  if (secondsLeft < 0) {
    DropTimer();
    Reload();
    return;
  }
  if (kiln::RichTextLabel* label = labelTimer.Get()) label->SetText(TimerText(secondsLeft));
  SetActive(labelFree, secondsLeft == 0);
  SetActive(labelTimer, secondsLeft > 0);
}

void DailyBonusStickerView::OnClick(const std::string& placement) {
  if (auto* audio = Corvane::Audio::AudioController::Instance())
    audio->PlayAudioAction(Corvane::Audio::AudioActionType::DailyBonusClick);
  auto* manager = Corvane::Dialogs::DialogsManager::Instance();
  if (!manager) return;
  // Once the cooldown is over the dialog opens even if every stored card is claimed, since a new
  // page can be drawn then. The toast is left for a finished page whose cooldown still runs.
  if (DailyBonusSettings::IsCooldownOver() || DailyBonusSettings::HasUnclaimedCard()) {
    manager->ShowDailyBonusDialog(placement);
    return;
  }
  manager->ShowNotification(Corvane::Views::DailyBonus::DailyBonusDialogView::Localized(kCompleteKey), kToastSeconds);
}

}  // namespace Corvane::Views::MainScreen::MainMenu
