/*
 * Keeps the main menu widget's count, piggy and countdown in step with the inventory and the
 * running cycle. A coin change redraws the count and the piggy, while enabling the widget or
 * resuming the application starts the timer again. For the reward animation, the setup step puts
 * the old count back and the update step later brings in the current one.
 */
#include "meta/piggybank/PiggyBankMainMenuGameEventView.h"

#include <string>

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "game/tutorials/TutorialsController.h"
#include "meta/mainmenu/PiggyBankMainMenuGameEvent.h"
#include "shell/TimerController.h"
#include "meta/MetaSound.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

namespace {
using Corvane::Models::Data::PlayerInventory;

Corvane::Models::Data::Settings::Events::PiggyBank::PiggyBankGameEventSettings& Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().PiggyBankGameEventSettings;
}

int UnlockedLevelId() { return Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(); }
}  // namespace

bool PiggyBankMainMenuGameEventView::IsAvailable() {
  // The order matters: the first call may start a cycle and so freeze a new minimum, which the
  // second line then compares with. With a minimum of 100, 80 coins give false and 100 give true.
  return Settings().IsAvailable(UnlockedLevelId()) &&
         PlayerInventory::Instance().PiggyBankCoinsCount() >= Settings().MinCoins();
}

// The minimum plays no part here, so the widget also shows for a piggy bank that cannot be opened
// yet.
bool PiggyBankMainMenuGameEventView::IsVisible() const { return Settings().IsAvailable(UnlockedLevelId()); }

void PiggyBankMainMenuGameEventView::Start() {
  UpdateViews();
  // The event reports only later changes, hence the direct update before it. Disabling the widget
  // does not drop this subscription.
  coinsChanged_ = PlayerInventory::Instance().PiggyBankCoinsCountChanged.Add([this] { UpdateViews(); });
}

void PiggyBankMainMenuGameEventView::OnEnable() { InitializeViewState(); }

void PiggyBankMainMenuGameEventView::OnDisable() {
  timerCallback_.Reset();
  timer_.reset();
}

void PiggyBankMainMenuGameEventView::OnApplicationPause(bool paused) {
  if (paused) return;
  InitializeViewState();
  UpdateViews();
}

void PiggyBankMainMenuGameEventView::InitializeViewState() {
  // The old callback is released before the same subscription is handed over for the new timer.
  timerCallback_.Reset();
  timer_ = Corvane::Modules::Timer::TimerController::Instance()->PlayTimer(
      kTimerId, Settings().ActiveTime(), [this](long long seconds) { OnTimer(seconds); }, false, timerCallback_);
  if (auto* tutorials = Corvane::Tutorials::TutorialsController::Instance())
    tutorials->SetEvent(Corvane::Tutorials::TutorialType::PiggyBank);
}

void PiggyBankMainMenuGameEventView::OnTimer(long long seconds) {
  if (seconds <= 0) {
    // Returning here keeps a zero or negative time off the label.
    GetGameObject().SetActive(false);
    return;
  }
  if (auto* view = timerText.Get()) view->UpdateTimer(seconds);
}

void PiggyBankMainMenuGameEventView::UpdateViews() { ShowCoins(PlayerInventory::Instance().PiggyBankCoinsCount()); }

void PiggyBankMainMenuGameEventView::ShowCoins(int coins) {
  if (auto* label = coinsAmountText.Get()) label->SetText(std::to_string(coins));
  UpdatePiggy(coins);
}

void PiggyBankMainMenuGameEventView::UpdatePiggy(int coins) {
  kiln::SkeletonGraphic* piggy = piggyRigwell.Get();
  if (!piggy) return;
  // The skeleton may not be set up yet on the first update. If it still is not valid afterwards,
  // only the piggy is skipped; the count has already been set.
  if (!piggy->IsValid()) piggy->Initialize(false);
  if (!piggy->IsValid()) return;
  auto& state = piggy->GetAnimationState();
  // The playing animation is compared first, so that a coin change that leaves the state the same
  // does not restart the loop.
  auto current = state.GetCurrent(0);
  const std::string playing = current ? current->AnimationName() : std::string();
  if (Settings().IsShowFullAnimation(coins)) {
    if (playing == kPiggyFullAnimation) return;
    state.ClearTracks();
    // The transition plays once and the full loop is queued behind it.
    state.SetAnimation(0, kPiggyIdleToFullAnimation, false);
    state.AddAnimation(0, kPiggyFullAnimation, true, 0);
  } else if (playing != kPiggyIdleAnimation) {
    // The way back to empty has no transition; the idle loop replaces the tracks at once.
    state.ClearTracks();
    state.SetAnimation(0, kPiggyIdleAnimation, true);
  }
}

void PiggyBankMainMenuGameEventView::SetupViewState(const BaseMainMenuGameEvent& gameEvent) {
  // If the record says 40 and the inventory already holds 60, the label shows 40 until the coins
  // land.
  if (const auto* record = dynamic_cast<const PiggyBankMainMenuGameEvent*>(&gameEvent)) ShowCoins(record->OldCoins);
}

kiln::Tween PiggyBankMainMenuGameEventView::UpdateViewState(const BaseMainMenuGameEvent&) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::RichTextLabel* label = coinsAmountText.Get();
  // The label grows for 0.15 s, changes its text at the largest size, and is back to normal at 0.3
  // s. Without a label just the callback remains.
  if (label) sequence.Append(kiln::DoScale(label->GetTransform(), 1.3f, 0.15f));
  kiln::Ref<PiggyBankMainMenuGameEventView> self = this;
  sequence.AppendCallback([self] {
    if (PiggyBankMainMenuGameEventView* view = self.Get()) view->UpdateViews();
  });
  if (label) sequence.Append(kiln::DoScale(label->GetTransform(), 1.0f, 0.15f));
  return sequence;
}

void PiggyBankMainMenuGameEventView::OnClick() {
  Corvane::Meta::PlaySound(Corvane::Audio::AudioActionType::ChaptersClick);
  Corvane::Dialogs::DialogsManager::Instance()->ShowPiggyBankDialog();
  EventClick.Raise();
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
