/*
 * Fills the card views from a page, sets the title or countdown text, and builds the tween
 * sequences for opening, closing and moving on to the next card. ShowPage has to run before the
 * animations, since it activates the card views and gives them their state, and the animation
 * methods skip inactive ones. The sequences are returned to the caller, while sounds start as soon
 * as a method is called. The open height is remembered between openings because both size
 * animations overwrite it.
 */
#include "meta/dailybonus/DailyBonusDialogView.h"

#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/localization/CompositeFormatter.h"
#include "foundation/localization/Localization.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::DailyBonus {

namespace {
using Corvane::Audio::AudioActionType;
constexpr float kGrowSeconds = 0.44f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kCardStep = 0.11f;

void Play(AudioActionType sound) {
  if (auto* audio = Corvane::Audio::AudioController::Instance()) audio->PlayAudioAction(sound);
}
}  // namespace

std::string DailyBonusDialogView::Localized(const std::string& key) {
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* controller = localization ? localization->Controller() : nullptr;
  return controller ? controller->Get(key) : key;
}

void DailyBonusDialogView::ShowPage(const Corvane::Modules::DailyBonus::DailyBonusGroup& page, int claimedIndex,
                                    bool showHeader, bool showAll) {
  ShowTitle();
  for (size_t i = 0; i < items.size(); ++i) {
    DailyBonusItemView* view = items[i].Get();
    if (!view) continue;
    const bool shown = i < page.Items.size();
    view->GetGameObject().SetActive(shown);
    if (!shown) continue;
    const int index = static_cast<int>(i);
    // With claimedIndex 1, cards 0 and 1 are opened and received, card 2 is opened but not
    // received, and later cards are locked. With -1 nothing is received and card 0 is the one to
    // claim.
    view->Setup(page.Items[i], index <= claimedIndex + 1, index <= claimedIndex, showHeader, showAll);
  }
}

void DailyBonusDialogView::ShowTitle() {
  if (kiln::RichTextLabel* label = labelHeader.Get()) label->SetText(Localized(kTitleKey));
}

void DailyBonusDialogView::ShowTimerTitle(long long secondsLeft) {
  kiln::RichTextLabel* label = labelHeader.Get();
  if (!label) return;
  if (secondsLeft < 0) secondsLeft = 0;
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* controller = localization ? localization->Controller() : nullptr;
  if (!controller) {
    label->SetText(kTitleTimerKey);
    return;
  }
  using Extensions::Localization::CompositeFormatter;
  using Extensions::Localization::FormatArg;
  auto twoDigits = [](long long value) { return FormatArg(CompositeFormatter::FormatValue(FormatArg(value), "00")); };
  try {
    // 3725 seconds gives 01, 02 and 05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5.
    label->SetText(controller->GetFormatted(
        kTitleTimerKey, {twoDigits(secondsLeft / 3600), twoDigits(secondsLeft / 60 % 60), twoDigits(secondsLeft % 60)}));
  } catch (const std::exception&) {
    // A text that fails to format is shown raw, so a bad translation does not throw out of the
    // title update.
    label->SetText(controller->GetRaw(kTitleTimerKey));
  }
}

kiln::Sequence DailyBonusDialogView::ShowAnimation(bool showAll, bool refreshed) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::RectTransform* content = rectContent.Get();
  // Read only once, before the first collapse: later the size may be 0 after a close, or partway
  // through a tween, and the dialog would then open to the wrong height.
  if (content && !contentHeight_) contentHeight_ = content->SizeDelta().y;
  Play(AudioActionType::DailyBonusOpen);
  if (refreshed) Play(showAll ? AudioActionType::DailyBonusOpenFlip : AudioActionType::DailyBonusFlip);
  if (content) {
    content->SetSizeDelta({content->SizeDelta().x, 0});
    sequence.Append(kiln::DoSizeDelta(*content, {content->SizeDelta().x, *contentHeight_}, kGrowSeconds));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    DailyBonusItemView* view = items[i].Get();
    if (!view || !view->GetGameObject().ActiveSelf()) continue;
    kiln::Sequence card = view->ShowAnimation();
    if (refreshed) {
      // Card 0 starts at 0.11 s, card 1 at 0.22 s and card 5 at 0.66 s, so the first flips overlap
      // the 0.44 s growth.
      sequence.Insert(kCardStep + static_cast<float>(i) * kCardStep, card);
    } else {
      // A page that is not fresh has its card sequences completed at once and kept out of the
      // returned one, so the cards do not flip again.
      card.Complete();
    }
  }
  return sequence;
}

kiln::Sequence DailyBonusDialogView::CloseAnimation() {
  // The opening flip sound could otherwise run on after an early close.
  if (auto* audio = Corvane::Audio::AudioController::Instance()) audio->StopAudioAction(AudioActionType::DailyBonusOpenFlip);
  Play(AudioActionType::DailyBonusClose);
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (kiln::RectTransform* content = rectContent.Get())
    sequence.Append(kiln::DoSizeDelta(*content, {content->SizeDelta().x, 0}, kShrinkSeconds).SetEase(kiln::Ease::Linear));
  return sequence;
}

kiln::Sequence DailyBonusDialogView::NextCardAnimation(int claimedIndex) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // After the last card the index equals or passes the view count, and a claimedIndex below -1
  // wraps to a huge value; both end in an empty sequence.
  const size_t next = static_cast<size_t>(claimedIndex + 1);
  if (next >= items.size()) return sequence;
  DailyBonusItemView* view = items[next].Get();
  if (!view || !view->GetGameObject().ActiveSelf()) return sequence;
  Play(AudioActionType::DailyBonusFlip);
  view->SetOpened(true);
  sequence.Append(view->UnlockAnimation());
  return sequence;
}

}  // namespace Corvane::Views::DailyBonus
