/*
 * Keeps one label and a sale tag in step with the roulette settings. UpdateView is the centre: it
 * runs on enable, on either settings event and when the sale timer ends, and it switches the label
 * between countdown and spin count. During a sale the timer feeds the label through
 * OnSaleTimerUpdate; otherwise the spin count is written and the timer is dropped.
 */
#include "game/views/ZavaruZuvudView.h"

#include <string>

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/localization/Localization.h"
#include "shell/Timer.h"
#include "shell/TimerController.h"
#include "shell/TimerTextView.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"
#include "game/tutorials/TutorialsController.h"

namespace Corvane::Screens::Game::Views {

namespace {
using Corvane::Modules::Timer::TimerController;
}  // namespace

Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudSettings& ZavaruZuvudView::Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().ZavaruZuvudSettings;
}

kiln::RichTextLabel* ZavaruZuvudView::SpinsInfoText() const {
  auto* timer = timerSaleText.Get();
  return timer ? timer->text_.Get() : nullptr;
}

void ZavaruZuvudView::OnClick() {
  Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::DideraClick);
  Corvane::Dialogs::DialogsManager::Instance()->ShowZavaruZuvudDialog();
  EventClick.Raise();
}

void ZavaruZuvudView::OnBeforeShow() { Settings().TryActivateSale(); }

void ZavaruZuvudView::OnShow() {
  // The first-time tutorial needs its tutorial logic, which comes with the tutorials.
  if (Settings().TakeReminder())
    Corvane::Tutorials::TutorialsController::Instance()->SetEvent(Corvane::Tutorials::TutorialType::DideraReminder);
}

void ZavaruZuvudView::OnEnable() {
  // Changes made while the view was disabled reached no handler, so it refreshes once before
  // listening again.
  UpdateView();
  spinsCountChanged_ = Settings().SpinsCountChanged.Add([this] { UpdateView(); });
  saleActivated_ = Settings().SaleActivated.Add([this] { UpdateView(); });
}

void ZavaruZuvudView::OnDisable() {
  spinsCountChanged_.Reset();
  saleActivated_.Reset();
}

void ZavaruZuvudView::UpdateView() {
  auto& settings = Settings();
  const bool sale = settings.IsSaleActive();
  if (auto* tag = saleTag.Get()) tag->SetActive(sale);
  // The old subscription goes first, so a repeated call during a sale does not leave two callbacks
  // running.
  saleTimerCallback_.Reset();
  if (sale) {
    saleTimer_ = TimerController::Instance()->PlayTimer(
        kSaleTimerKey, settings.SaleFinishTime(), [this](long long seconds) { OnSaleTimerUpdate(seconds); }, false,
        saleTimerCallback_);
    // The countdown shares its label with the spin count, so leaving here keeps the count from
    // being written over it.
    return;
  }
  if (auto* label = SpinsInfoText()) {
    const int spins = settings.FreeSpinsCount();
    // Without a localization controller the bare key stands in for the zero-spins text.
    std::string text = kZeroSpinsKey;
    if (spins > 0) {
      text = std::to_string(spins);
    } else if (auto* localization = Extensions::Localization::Localization::Instance()->Controller()) {
      text = localization->Get(kZeroSpinsKey);
    }
    label->SetText(text);
  }
  DropSaleTimer();
}

void ZavaruZuvudView::OnSaleTimerUpdate(long long seconds) {
  if (seconds >= 0) {
    if (auto* timer = timerSaleText.Get()) timer->UpdateTimer(seconds);
    return;
  }
  saleTimerCallback_.Reset();
  // The finished timer is let go before UpdateView, so DropSaleTimer then finds nothing and does
  // not ask the controller to remove it.
  saleTimer_.reset();
  UpdateView();
  Settings().NeedUpdateDideraViews.Raise();
}

void ZavaruZuvudView::DropSaleTimer() {
  if (!saleTimer_) return;
  TimerController::Instance()->RemoveTimer(*saleTimer_);
  saleTimer_.reset();
}

}  // namespace Corvane::Screens::Game::Views
