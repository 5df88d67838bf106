/*
 * Runs a prize wheel: a prize is drawn first, the wheel then turns to its sector, and the prize is
 * applied when that sequence ends. Subscriptions made on leaving the pool redraw the view when
 * spins or the sale change, and start a spin when the rewarded button finishes. Coins leave the
 * dialog open for another spin. Other prizes hide the content, after which the dialog either
 * closes or, over an unsolved level, returns once the board's animations have run out. One flag
 * bars overlapping spins, another records the screen lock held during that wait.
 */
#include "meta/roulette/ZavaruZuvudDialogController.h"

#include <string>

#include "commerce/store/PurchasesHelper.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/common/LocalizedStringsExtensions.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/localization/Localization.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/tutorials/TutorialSetting.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Dialogs {

namespace {
using Corvane::Audio::AudioActionType;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudSettings;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudType;
using Corvane::Utils::Animations::AnimationController;
using Corvane::Utils::Animations::AnimationStreamType;
constexpr const char* kSpinStream = "roulette.wheel";
constexpr float kHideSeconds = 0.3f;
constexpr float kShowSeconds = 0.5f;

ZavaruZuvudSettings& Roulette() { return Corvane::Models::Data::Settings::GameSettings::Instance().ZavaruZuvudSettings; }

Extensions::Localization::ILocalizationController* Texts() {
  auto* localization = Extensions::Localization::Localization::Instance();
  return localization ? localization->Controller() : nullptr;
}

// Falls back to the bare key when no localization is available, so a label still shows something.
std::string Formatted(const char* key, std::span<const Extensions::Localization::FormatArg> args) {
  auto* texts = Texts();
  return texts ? texts->GetFormatted(key, args) : std::string(key);
}

void SetText(const kiln::Ref<kiln::RichTextLabel>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// The game screen when it is the current screen.
Corvane::Screens::Game::GameScreenController* CurrentGameScreen() {
  auto* router = Corvane::Screens::ScreensRouter::Instance();
  if (!router || router->CurrentScreen().Value() != Corvane::Screens::Screen::Game) return nullptr;
  auto it = router->Screens.find(Corvane::Screens::Screen::Game);
  return it == router->Screens.end() ? nullptr : dynamic_cast<Corvane::Screens::Game::GameScreenController*>(it->second.Get());
}
}  // namespace

// The result equals offset + s * winner - 1080, so modulo a full turn the wheel rests offset
// degrees past the winner's starting angle. With 8 sectors, winner 3 and offset 10, s is 45 and
// the angle is 10 - (360 - 135) - 720 = -935, which is the same position as 145, inside the 135 to
// 180 range of sector 3. The extra 720 gives at least two full turns from a zero rotation. The
// sector count must not be zero, and the offset must stay below s or the wheel stops on a
// neighbour.
float ZavaruZuvudDialogController::TargetAngle(int sectors, int winner, float offset) {
  const float s = 360.0f / static_cast<float>(sectors);
  return offset - (360.0f - s * static_cast<float>(winner)) - 720.0f;
}

int ZavaruZuvudDialogController::DialogLastOpenLevel() { return Roulette().DialogLastOpenLevel(); }

// Puts a pooled instance back to its starting look and subscribes it for this use;
// OnReleasePoolItem undoes the subscriptions.
void ZavaruZuvudDialogController::OnInitializePoolItem() {
  if (auto* wheel = RouletteRectTransform.Get()) wheel->SetLocalEulerAngles({0, 0, 0});
  if (auto* skeleton = rouletteAnimation.Get()) skeleton->GetAnimationState().SetAnimation(0, kIdleAnimation, true);
  SetLockableViews(true);
  locked_ = false;
  awaitingReopen_ = false;
  // A previous prize other than coins may have left the content at zero scale and zero alpha
  // through HideContent, so both are restored here.
  if (auto* content = ContentRectTransform.Get()) content->SetLocalScale({1, 1, 1});
  if (auto* group = contentCanvasGroup.Get()) group->alpha = 1;

  subscriptions_ += ZavaruZuvudSettings::SpinsCountChanged.Add([this] { UpdateView(); });
  subscriptions_ += ZavaruZuvudSettings::RewardedSpinsCountChanged.Add([this] { UpdateView(); });
  subscriptions_ += ZavaruZuvudSettings::SaleActivated.Add([this] { UpdateView(); });
  subscriptions_ += ZavaruZuvudSettings::NeedUpdateDideraViews.Add([this] { UpdateView(); });
  subscriptions_ += ZavaruZuvudSettings::SpinRecoveryTimerUpdate.Add([this](long long seconds) {
    if (auto* timer = spinRecoveryTimer.Get()) timer->UpdateTimer(seconds);
  });
  if (auto* button = rewardedButton.Get())
    subscriptions_ += button->RewardedFinished.Add([this](bool fromRewarded) { Spin(fromRewarded); });

  const auto& prizes = Roulette().BonusInfos;
  // The draw returns an index into the prizes while the wheel's geometry uses the sector count, so
  // the two lists must match in length and order for the wheel to stop on the drawn prize.
  if (RouletteSectors.size() != prizes.size())
    kiln::Log::Warning("[ZavaruZuvudDialogController] the wheel has " + std::to_string(RouletteSectors.size()) +
                       " sectors for " + std::to_string(prizes.size()) + " prizes; the wheel and the draw disagree");
  // Stops at the shorter list, so surplus sectors keep their former look and surplus prizes get no
  // sector.
  for (size_t i = 0; i < RouletteSectors.size() && i < prizes.size(); ++i)
    if (auto* sector = RouletteSectors[i].Get()) sector->InitializeView(prizes[i]);
}

void ZavaruZuvudDialogController::OnReleasePoolItem() {
  subscriptions_.Clear();
  streamEmpty_.Reset();
  timerTick_.Reset();
  // Killed without completing, so OnPrizeShown does not run on a dialog that is already back in
  // the pool.
  if (spin_.IsActive()) spin_.Kill(false);
  if (reopenDelay_.IsActive()) reopenDelay_.Kill(false);
  applyPrize_ = nullptr;
  // A dialog taken away while its prize played never leaves the screen locked.
  UnlockScreen();
}

void ZavaruZuvudDialogController::OnShowDialog() {
  UpdateView();
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDideraDialogLastOpenLevel,
                            Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId());
  kiln::PlayerPrefs::Save();
  Corvane::Tutorials::TutorialSetting::SetActivity(Corvane::Tutorials::TutorialType::ZavaruZuvudButton, false);
  PlaySound(AudioActionType::DideraOpen);
}

// Rebuilds the whole view from the current settings, so it can be called after any change and in
// any order with the other refreshes.
void ZavaruZuvudDialogController::UpdateView() {
  auto& roulette = Roulette();
  const int spins = roulette.SpinsCount();
  const bool free = spins > 0;
  if (auto* button = rewardedButton.Get()) {
    // One button serves both free and rewarded spins: it stays while free spins are left, and
    // after that only if rewarded spins are allowed. The buy button below takes the opposite case
    // and appears at zero free spins.
    button->GetGameObject().SetActive(free || roulette.AreRewardedSpinsAllowed());
    button->UpdateView();
  }
  SetActive(buySpinButton, !free);
  SetActive(saleIcon, roulette.IsSaleActive());
  const auto& pack = roulette.CurrentPaymentItem();
  // The pack's size is read from its first container only; a pack without containers counts as 0
  // spins instead of reading past the end.
  const int packSpins = pack.Containers.empty() ? 0 : pack.Containers.front().Amount;
  if (auto* label = spinsLeftLabel.Get()) {
    label->GetGameObject().SetActive(free);
    const Extensions::Localization::FormatArg args[] = {std::to_string(spins)};
    if (free) label->SetText(Formatted(kFreeSpinsLeftKey, args));
  }
  SetText(saleLabel, Corvane::Models::Data::Settings::Common::LocalizedStringsExtensions::GetCurrentLanguageText(
                         roulette.SaleDiscountText));
  const Extensions::Localization::FormatArg buyArgs[] = {std::to_string(packSpins), pack.DescriptionPayment.CurrentPayment.Price};
  SetText(buySpinButtonLabel, Formatted(kBuyKey, buyArgs));
  // Recovery matters only below the cap. With a cap of 3, 2 spins show the description, while 3 or
  // more clear both it and the timer's last text, which would otherwise stay frozen on screen.
  if (spins < roulette.MaxFreeSpins) {
    auto* texts = Texts();
    SetText(spinRecoveryTimerDescription, texts ? texts->Get(kTimerKey) : std::string(kTimerKey));
  } else {
    SetText(spinRecoveryTimerDescription, "");
    if (auto* timer = spinRecoveryTimer.Get()) SetText(timer->text_, "");
  }
}

void ZavaruZuvudDialogController::SetLockableViews(bool visible) {
  for (auto& view : lockableViews) SetActive(view, visible);
}

// Draws the prize, then builds one sequence: a short pause, the turn, the stop animation, a pulse
// of the winning sector and, for prizes other than coins, the hiding of the content. The flag
// passed in is only carried through to the prize's apply call.
void ZavaruZuvudDialogController::Spin(bool fromRewarded) {
  // Views change while the wheel turns, and a second request would draw another prize over the
  // pending one, so it is ignored until OnPrizeShown unlocks.
  if (locked_) return;
  locked_ = true;
  PlaySound(AudioActionType::DideraClick);
  // The outcome is fixed here, before anything moves; the wheel only illustrates it. Apply is held
  // back so the player receives the prize after the animation.
  auto prize = Roulette().CalculatePrizeData();
  applyPrize_ = prize.Apply;
  const int winner = prize.Index;
  const auto& prizes = Roulette().BonusInfos;
  const bool coins = winner < static_cast<int>(prizes.size()) &&
                     prizes[static_cast<size_t>(winner)].BonusType() == ZavaruZuvudType::Coins;
  SetLockableViews(false);
  if (auto* skeleton = rouletteAnimation.Get()) skeleton->GetAnimationState().SetAnimation(0, kSpinAnimation, true);

  // At least one sector is assumed, which keeps the divisions here and in TargetAngle away from
  // zero when the wheel has none.
  const int sectors = std::max<int>(1, static_cast<int>(RouletteSectors.size()));
  const float span = 360.0f / static_cast<float>(sectors);
  // A random point within one sector's width varies where the wheel stops without changing the
  // winner.
  const float offset = kiln::Random::Range(kiln::Random::Stream(kSpinStream), 0.0f, span);
  const float angle = TargetAngle(sectors, winner, offset);

  // The sequence's callbacks reach the dialog through this reference and check it first, since
  // they run long after Spin has returned.
  kiln::Ref<ZavaruZuvudDialogController> self = this;
  spin_ = kiln::Tweening::NewSequence();
  spin_.SetId(kiln::TweenId(static_cast<const kiln::Object*>(this)));
  spin_.AppendInterval(0.3f);
  spin_.AppendCallback([] { PlaySound(AudioActionType::DideraSpin); });
  if (auto* wheel = RouletteRectTransform.Get())
    spin_.Append(kiln::DoLocalRotate(*wheel, {0, 0, angle}, kSpinSeconds).SetEase(kiln::Ease::OutQuint));
  spin_.AppendCallback([self] {
    auto* dialog = self.Get();
    auto* skeleton = dialog ? dialog->rouletteAnimation.Get() : nullptr;
    if (!skeleton) return;
    skeleton->GetAnimationState().SetAnimation(0, kStopAnimation, false);
    skeleton->GetAnimationState().AddAnimation(0, kIdleAnimation, true, 0);
  });
  spin_.AppendInterval(0.1f);
  spin_.AppendCallback([] { PlaySound(AudioActionType::DideraStop); });
  if (winner < static_cast<int>(RouletteSectors.size()))
    if (auto* sector = RouletteSectors[static_cast<size_t>(winner)].Get()) {
      spin_.Append(kiln::DoScale(sector->GetTransform(), 2.0f, 0.3f));
      spin_.Append(kiln::DoScale(sector->GetTransform(), 1.0f, 0.3f));
    }
  // Coins need no view of the board, so the content stays; for the rest it shrinks and fades
  // before the prize is applied.
  if (!coins) spin_.Append(HideContent());
  spin_.OnComplete([self, fromRewarded, coins] {
    if (auto* dialog = self.Get()) dialog->OnPrizeShown(fromRewarded, coins);
  });
}

kiln::Sequence ZavaruZuvudDialogController::HideContent() {
  kiln::Sequence hide = kiln::Tweening::NewSequence();
  if (auto* group = contentCanvasGroup.Get()) hide.Join(kiln::DoFade(*group, 0, kHideSeconds));
  if (auto* content = ContentRectTransform.Get()) hide.Join(kiln::DoScale(*content, 0.0f, kHideSeconds));
  return hide;
}

// Applies the prize, then picks one of three endings: ready for another spin after coins, closed
// when there is no current game screen or no word left to guess, or hidden until the board has
// finished animating.
void ZavaruZuvudDialogController::OnPrizeShown(bool fromRewarded, bool coins) {
  // Moved out before the call, so a drawn prize can be applied only once.
  auto apply = std::move(applyPrize_);
  applyPrize_ = nullptr;
  if (coins) {
    if (apply) apply(fromRewarded);
    SetLockableViews(true);
    locked_ = false;
    UpdateView();
    return;
  }
  if (apply) apply(fromRewarded);
  auto* game = CurrentGameScreen();
  if (!game) {
    kiln::Log::Info("[ZavaruZuvudDialogController] the prize was applied off the game screen; the dialog closes");
    CloseDialog();
    return;
  }
  auto* board = game->crosswordController.Get();
  if (board && board->GetUnguessedWordsCount() == 0) {
    kiln::Log::Info("[ZavaruZuvudDialogController] the level is solved; the dialog closes");
    CloseDialog(false);
    return;
  }
  // The spin flag is released below while the content is still hidden, so the screen lock must
  // cover the wait; ShowContentAgain lifts it.
  LockScreen();
  awaitingReopen_ = true;
  SetLockableViews(true);
  locked_ = false;
  UpdateView();
  auto& animations = AnimationController::Instance();
  // Checked after the prize was applied, because applying it is what may start animations on the
  // board.
  if (!animations.HaveAnimationsInStream(AnimationStreamType::Game)) {
    // Nothing plays on the board, so no stream-empty event would come: reopen now.
    ReopenZavaruZuvud(AnimationStreamType::Game);
    return;
  }
  streamEmpty_ = animations.EventStreamRunOutAndEmpty.Add([this](AnimationStreamType stream) { ReopenZavaruZuvud(stream); });
}

void ZavaruZuvudDialogController::ReopenZavaruZuvud(AnimationStreamType stream) {
  // Other streams may run out first; the subscription survives them and keeps waiting for the
  // board's.
  if (stream != AnimationStreamType::Game) return;
  // One reopening per prize: later runs of the same stream must not trigger another. On the direct
  // call from OnPrizeShown there is nothing to reset.
  streamEmpty_.Reset();
  kiln::Ref<ZavaruZuvudDialogController> self = this;
  reopenDelay_ = kiln::Tweening::DelayedCall(
      kReopenDelaySeconds,
      [self] {
        if (auto* dialog = self.Get()) dialog->ShowContentAgain();
      },
      true);
}

// Reverses HideContent, and gives the screen back only when the content is fully shown.
void ZavaruZuvudDialogController::ShowContentAgain() {
  PlaySound(AudioActionType::DideraClick);
  kiln::Sequence show = kiln::Tweening::NewSequence();
  show.SetId(kiln::TweenId(static_cast<const kiln::Object*>(this)));
  if (auto* group = contentCanvasGroup.Get()) show.Join(kiln::DoFade(*group, 1, kShowSeconds));
  if (auto* content = ContentRectTransform.Get()) show.Join(kiln::DoScale(*content, 1.0f, kShowSeconds));
  kiln::Ref<ZavaruZuvudDialogController> self = this;
  show.OnComplete([self] {
    if (auto* dialog = self.Get()) {
      dialog->awaitingReopen_ = false;
      dialog->UnlockScreen();
    }
  });
}

void ZavaruZuvudDialogController::LockScreen() {
  // Keeps lock and unlock calls to the router paired: a repeated call adds no second lock, and
  // without a router nothing is recorded, so UnlockScreen has nothing to undo.
  if (screenLocked_) return;
  if (auto* router = Corvane::Screens::ScreensRouter::Instance()) {
    router->LockScreen();
    screenLocked_ = true;
  }
}

void ZavaruZuvudDialogController::UnlockScreen() {
  if (!screenLocked_) return;
  // Cleared first, so the release hook can call this after ShowContentAgain already has, without
  // unlocking twice.
  screenLocked_ = false;
  if (auto* router = Corvane::Screens::ScreensRouter::Instance()) router->UnlockScreen();
}

void ZavaruZuvudDialogController::OnBuy() {
  // The spins arrive through the purchase itself; the count's change refreshes this view.
  Corvane::Modules::Purchases::PurchasesCallback callback;
  callback.AfterAwardingCallback = [](bool, kiln::Sequence reward) {
    // Ends the reward sequence handed back by the purchase without completing it, so its remaining
    // steps do not play over the wheel.
    if (reward.IsActive()) reward.Kill(false);
  };
  Corvane::Modules::Purchases::PurchasesHelper::BuyProductId(Roulette().CurrentPaymentItem(), callback,
                                                             AudioActionType::ChaptersClick);
}

}  // namespace Corvane::Dialogs
