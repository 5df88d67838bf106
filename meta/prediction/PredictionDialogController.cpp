/*
 * Runs the reward dialog from reset to payout: InitializeDialog clears the view, OnOpenContainer
 * counts taps until the third one locks the dialog, and OnOpenAnimationComplete stores the items
 * and starts the next cooldown. ShowReceiveItem handles quote items itself and leaves other kinds
 * to the base class. The dialog goes back to a pool after use, so its tweens are kept in members,
 * where a new showing or a release can kill them. Quotes and cooldown belong to the settings
 * object that Prediction() returns.
 */
#include "meta/prediction/PredictionDialogController.h"

#include <algorithm>

#include "data/settings/GameSettings.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Dialogs {

namespace {
using Corvane::Audio::AudioActionType;
using Corvane::Models::PlayerItem;
using Corvane::Modules::Rewards::ReceiveItemInfo;
constexpr float kOpenSoundDelaySeconds = 0.4f;

auto& Prediction() { return Corvane::Models::Data::Settings::GameSettings::Instance().PredictionGameEventSettings; }

void Alpha(const kiln::Ref<kiln::CanvasGroup>& group, float alpha) {
  if (auto* g = group.Get()) g->alpha = alpha;
}
void Show(const kiln::Ref<kiln::RichTextLabel>& label, bool shown) {
  if (auto* l = label.Get()) l->GetGameObject().SetActive(shown);
}
}  // namespace

void PredictionDialogController::InitializeDialog(kiln::Transform* initializeSourceViewTransform,
                                                  ReceiveItemsDialogType receiveItemsDialogType,
                                                  std::vector<ReceiveItemInfo> receiveItems, bool isStoreItems,
                                                  const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation) {
  // State from an earlier showing has to go first: a tap count left at 3 would make
  // OnOpenContainer ignore the new taps.
  taps_ = 0;
  Alpha(PredictionMessageHint, 0);
  Alpha(CloseButtonCanvasGroup, 0);
  // ShowReceiveItem reuses an active sequence, so a leftover one would be returned there in place
  // of a new fade.
  if (quoteAnimation_.IsActive()) quoteAnimation_.Kill(false);
  quoteAnimation_ = kiln::Sequence();
  Show(QuoteMessage, false);
  Show(QuoteAuthor, false);
  if (auto* card = quoteCard.Get()) card->SetActive(false);
  // Has to be worked out before receiveItems is moved into the base call below. A quote plus one
  // other item gives kGetKey; a lone quote or an empty list gives kContinueKey.
  const bool things = std::any_of(receiveItems.begin(), receiveItems.end(),
                                  [](const ReceiveItemInfo& item) { return item.ItemType != PlayerItem::Quote; });
  closeKey_ = things ? kGetKey : kContinueKey;
  if (auto* label = CloseButtonText.Get()) {
    auto* localization = Extensions::Localization::Localization::Instance();
    auto* texts = localization ? localization->Controller() : nullptr;
    label->SetText(texts ? texts->Get(closeKey_) : closeKey_);
  }
  FadeHint(1);
  ReceiveItemsDialogController::InitializeDialog(initializeSourceViewTransform, receiveItemsDialogType,
                                                 std::move(receiveItems), isStoreItems, purchaseInformation);
  PlaySound(AudioActionType::ChaptersClick);
  if (openSound_.IsActive()) openSound_.Kill(false);
  openSound_ = kiln::Tweening::DelayedCall(kOpenSoundDelaySeconds, [] { PlaySound(AudioActionType::DideraOpen); }, true);
}

void PredictionDialogController::FadeHint(float alpha) {
  if (auto* hint = PredictionMessageHint.Get()) kiln::DoFade(*hint, alpha, kFadeSeconds);
}

void PredictionDialogController::PlayHideHintAnimation() { FadeHint(0); }

void PredictionDialogController::OnOpenContainer() {
  // Taps 1 and 2 return to ReadyForOpen, tap 3 locks, and a fourth is dropped here before it can
  // replay the animation.
  if (taps_ >= kClicksCountForRewardOpen) return;
  PlayContainerOpenAnimation();
  FadeHint(0);
  ++taps_;
  // Killed before the test for the last tap, so quick taps don't stack timers and the hint stays
  // away after the third.
  if (hintTimer_.IsActive()) hintTimer_.Kill(false);
  if (taps_ == kClicksCountForRewardOpen) {
    SetDialogState(DialogState::Locked);
    PlaySound(AudioActionType::CursedWordShow);
    return;
  }
  // The ball takes the next tap; the hint returns after a pause.
  SetDialogState(DialogState::ReadyForOpen);
  kiln::Ref<PredictionDialogController> self = this;
  hintTimer_ = kiln::Tweening::DelayedCall(
      kHintReturnSeconds,
      [self] {
        if (auto* dialog = self.Get()) dialog->FadeHint(1);
      },
      true);
  PlaySound(AudioActionType::DailyBonusClose);
}

void PredictionDialogController::OnOpenAnimationComplete() {
  // Items and cooldown are dealt with before the base class carries on with the opened state.
  StoreReceivedItems();
  Prediction().PredictionRewardReceived();
  ReceiveItemsDialogController::OnOpenAnimationComplete();
}

// For an item that isn't a quote, returns an empty sequence with the skip flag cleared. For a
// quote it draws the text, which advances the stored rotation; with no quotes configured the
// labels get empty strings.
kiln::Sequence PredictionDialogController::ShowReceiveItem(const ReceiveItemInfo& item, bool& skipBaseSetupForItemShow) {
  if (item.ItemType != PlayerItem::Quote) {
    skipBaseSetupForItemShow = false;
    return kiln::Tweening::NewSequence();
  }
  skipBaseSetupForItemShow = true;
  std::string author, message;
  if (const auto* quote = Prediction().GetRandomQuote()) quote->GetFormattedText(author, message);
  auto* messageLabel = QuoteMessage.Get();
  auto* authorLabel = QuoteAuthor.Get();
  if (messageLabel) messageLabel->SetText(message);
  if (authorLabel) authorLabel->SetText(author);
  Show(QuoteMessage, true);
  Show(QuoteAuthor, true);
  if (auto* card = quoteCard.Get()) card->SetActive(true);
  // The message fades in first and the author after it, 0.3 s + 0.3 s = 0.6 s. While a sequence
  // still runs, a further quote item changes the text but gets that same sequence back.
  if (!quoteAnimation_.IsActive()) {
    quoteAnimation_ = kiln::Tweening::NewSequence();
    if (messageLabel) {
      messageLabel->SetAlpha(0);
      quoteAnimation_.Append(kiln::DoFade(*messageLabel, 1, kFadeSeconds));
    }
    if (authorLabel) {
      authorLabel->SetAlpha(0);
      quoteAnimation_.Append(kiln::DoFade(*authorLabel, 1, kFadeSeconds));
    }
  }
  return quoteAnimation_;
}

void PredictionDialogController::UpdateControlButtons() {
  ReceiveItemsDialogController::UpdateControlButtons();
  // The button's alpha was set to 0 in InitializeDialog and stays there until the state is Opened.
  if (State() == DialogState::Opened)
    if (auto* group = CloseButtonCanvasGroup.Get()) kiln::DoFade(*group, 1, kFadeSeconds);
}

void PredictionDialogController::OnReleasePoolItem() {
  ReceiveItemsDialogController::OnReleasePoolItem();
  if (hintTimer_.IsActive()) hintTimer_.Kill(false);
  if (openSound_.IsActive()) openSound_.Kill(false);
}

}  // namespace Corvane::Dialogs
